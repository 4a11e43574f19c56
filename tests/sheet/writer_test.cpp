#include "sheet/writer.h"

#include <gmock/gmock.h>

#include "support/file_size_limit.h"
#include "support/results.h"
#include "support/temp_folder.h"
#include "support/workbook.h"

namespace ostrel {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

Result<> write_column(const Path& path, const std::vector<std::string>& texts) {
    return write_workbook(path, [&](WorkbookWriter& workbook) -> Result<> {
        TRY_ASSIGN(SheetWriter sheet, workbook.add_sheet("表"));
        for (std::size_t row = 0; row < texts.size(); ++row) {
            TRY(sheet.write(row, 0, texts[row], nullptr));
        }
        return {};
    });
}

TEST(SheetWriter, AnyTextComesBackAsThatText) {
    const TempFolder temp;
    std::vector<std::string> texts = {
        "=1+1",
        "990101198001010017",
        " <r><t>&amp;</t></r> ",
        "<r>x</r>",
        "a\0b\x01\x1F\r\n\t"s,
        "_x0041_x0042_ _x_",
        "\uFFFE\uFFFF\uFFFD\U0001F600",
        "\xFF\xE5\xAE",
    };
    must(write_column(temp / "a.xlsx", texts));
    texts.back() = "\uFFFD\uFFFD";
    EXPECT_EQ(read_workbook(temp / "a.xlsx").at(0).rows, texts);
}

TEST(SheetWriter, ASaveThatFailsLeavesTheOldFileAndNothingElse) {
    const TempFolder temp;
    const Path path = temp.write("a.xlsx", "old");
    const std::vector<std::string> texts(200, "所有的行都一样");

    // The disk fills at each point in turn, in the temporary files and in the archive.
    rlim_t room = 0;
    for (; !(FileSizeLimit(room), write_column(path, texts)); room += 97) {
        ASSERT_EQ(must(read_file(path)), "old") << room;
        ASSERT_THAT(files_in(temp.path()), ElementsAre("a.xlsx")) << room;
    }
    EXPECT_GT(room, 10'000);
    EXPECT_EQ(read_workbook(path).at(0).rows, texts);

    temp.write("a.xlsx", "old");
    EXPECT_THAT(failure_of(write_column(path, {std::string(32'768, 'a')})),
                testing::HasSubstr("32,767"));
    EXPECT_FALSE(write_column(temp / "a.xlsx/below.xlsx", texts));
    EXPECT_FALSE(write_column(temp.write("folder/b", "").parent_path(), texts));
    EXPECT_EQ(must(read_file(path)), "old");
    EXPECT_THAT(files_in(temp.path()), ElementsAre("a.xlsx", "folder/b"));
}

} // namespace
} // namespace ostrel
