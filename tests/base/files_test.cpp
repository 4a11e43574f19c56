#include "base/files.h"

#include <gtest/gtest.h>

#include "support/results.h"
#include "support/temp_folder.h"

namespace ostrel {
namespace {

TEST(Files, APrivateFileStaysPrivateWhenItIsReplaced) {
    const TempFolder temp;
    const Path file = temp / path_from_text("客户.xlsx");
    must(replace_file(file, "old", Access::UserOnly));
    must(replace_file(file, std::string(100'000, 'n')));

    EXPECT_TRUE(is_user_only(file));
    EXPECT_EQ(must(read_file(file)), std::string(100'000, 'n'));
}

} // namespace
} // namespace ostrel
