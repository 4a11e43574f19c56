#include "base/files.h"

#include <gmock/gmock.h>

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

TEST(Files, OnlyTheUnfinishedCopiesOfAKilledWriteAreDiscarded) {
    const TempFolder temp;
    const std::vector<std::string> unfinished = {"客户.xlsx.0123456789ab.partial",
                                                 "ostrel.db.a1b2c3d4e5f6.partial-journal"};
    const std::vector<std::string> kept = {
        "张三.partial20261229101500.xlsx", "a.partial",
        "a.0123456789ab.partial.xlsx",     "a.0123456789AB.partial",
        "a.123456789ab.partial",           "b.x0123456789ab.partialx"};
    for (const auto& names : {unfinished, kept}) {
        for (const std::string& name : names) {
            temp.write(path_from_text(name), "x");
        }
    }
    discard_partial_files(temp.path());
    EXPECT_THAT(files_in(temp.path()), testing::UnorderedElementsAreArray(kept));
}

} // namespace
} // namespace ostrel
