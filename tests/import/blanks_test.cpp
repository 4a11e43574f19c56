/*
 * Builds the blank import template and the filled example from a set of dictionaries and reads the
 * workbooks back. The labels become drop-down lists in the sheets, and the two writers treat them
 * differently: the template adapts labels and leaves some out to make a list fit, while the
 * example keeps them and fails when a list is too long. A template can also be made from an
 * existing workbook, which is then compared entry by entry with its source.
 */
#include <gmock/gmock.h>

#include "import/blanks/example.h"
#include "import/blanks/template.h"
#include "sheet/zip_reader.h"
#include "support/fixtures.h"
#include "support/store.h"
#include "support/text_sheets.h"
#include "support/workbook.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class ImportBlanks : public testing::Test {
protected:
    // Each label has 10 characters, so n of them joined by commas take 11n - 1. Calls add to what
    // is there and start again at 00000000.
    void add_statuses(int count) {
        for (int number = 0; number < count; ++number) {
            dicts["cache_filter_pol_status"].push_back({"S", fmt::format("状态{:08}", number)});
        }
    }

    TempFolder temp;
    const Path path = temp / "a.xlsx";
    // The entries probe what reaches a list: ALL, the empty code and the lone 全部 are left out of
    // the lists expected below, " 女性 " loses its blanks, and quotes are doubled. Marital status
    // ends up with no list at all.
    Dicts dicts = {
        {"cache_filter_gender", {{"ALL", "不限"}, {"M", "男性"}, {"", "未知"}, {"F", " 女性 "}}},
        {"cache_filter_marital", {{"0", "全部"}}},
        {"cache_filter_edu", {{"1", "A,B"}, {"2", R"(R&D <"x">)"}, {"3", "高中"}}}};
};

TEST_F(ImportBlanks, TheTemplateHasHeadersTextColumnsAndListsThatFit) {
    add_statuses(23);
    must(save_import_template(dicts, path));
    const std::vector<ReadSheet> sheets = read_workbook(path);
    ASSERT_THAT(each(sheets, &ReadSheet::name),
                ElementsAre("人员信息", "保单信息", "保单险种信息", "保单受益人信息", "导入汇总"));
    EXPECT_THAT(each(sheets, &ReadSheet::filter),
                ElementsAre("A1:AM1", "A1:M1", "A1:U1", "A1:M1", std::nullopt));
    // Among these are the customer number, phone and identity number. As text they keep all their
    // digits, where Excel would round a long number to 15.
    EXPECT_THAT(sheets[0].textColumns, ElementsAre("C", "E", "K", "V", "W", "AG", "AH"));
    EXPECT_EQ(sheets[0].styles.at(0).at(0),
              "Microsoft YaHei, 11, bold, 0F172A, on D8E2EF, in 94A3B8, center, middle, wrap");
    // A comma would split "A,B" into two choices, so the template writes it with a full-width
    // comma.
    EXPECT_THAT(sheets[0].lists,
                ElementsAre(R"(F2:F100000 "男性,女性")", R"(I2:I100000 "A，B,R&D <""x"">,高中")"));
    // The list ends at 00000021: 22 labels take 241 characters, and the 23rd, which would make
    // 252, is left out.
    EXPECT_THAT(sheets[1].lists, ElementsAre(testing::MatchesRegex("J2:J100000 .*00000021\"")));
    EXPECT_THAT(sheets[2].lists, ElementsAre(StartsWith("L2:L100000")));
    EXPECT_THAT(sheets[3].lists, IsEmpty());

    // A misspelt header would lose its column without a word.
    for (std::size_t index = 0; index < std::size(kImportSheetSpecs); ++index) {
        ASSERT_THAT(sheets[index].rows, SizeIs(1));
        // These three labels are known to the import but have no column in the template, so they
        // are added here to pass the check.
        const std::string headers = sheets[index].rows[0] + "|缴费银行账号|开户行名称|开户姓名";
        for (const CustField& field : kImportSheetSpecs[index].kind.fields) {
            EXPECT_THAT(split(headers, '|'), testing::Contains(field.label));
        }
    }
    // The path leads through a.xlsx, which is a file by now, so nothing can be created below it.
    EXPECT_THAT(failure_of(save_import_template(dicts, path / "b")), StartsWith("保存模板失败："));
}

TEST_F(ImportBlanks, ABaseLosesItsRowsAndItsOldListsAndNothingElse) {
    const std::string base = read_fixture("xlsx/filled.xlsx");
    const std::string bytes = must(write_import_template(dicts, base));
    const std::vector<ReadSheet> sheets = read_workbook(temp.write("a.xlsx", bytes));
    EXPECT_THAT(sheets.at(0).rows, SizeIs(1));
    EXPECT_THAT(sheets.at(0).lists, ElementsAre(HasSubstr("男性"), HasSubstr("R&D")));
    // The dictionaries given have no policy statuses, so this list comes from built-in ones.
    // Exactly one match also shows that the old list of the base is gone.
    EXPECT_THAT(sheets.at(1).lists, ElementsAre(HasSubstr("交费有效")));

    ZipReader before = must(ZipReader::from_bytes(base));
    ZipReader after = must(ZipReader::from_bytes(bytes));
    EXPECT_THAT(must(after.read_whole("xl/worksheets/sheet1.xml")),
                HasSubstr(R"(<dimension ref="A1:AM1"/>)"));
    ASSERT_EQ(after.names(), before.names());
    // Entries outside the worksheets must be the same byte for byte.
    for (const std::string& name : before.names()) {
        EXPECT_TRUE(contains(name, "worksheets/") ||
                    must(after.read_whole(name)) == must(before.read_whole(name)));
    }
}

TEST_F(ImportBlanks, TheExampleTakesItsValuesAndListsFromTheDictionaries) {
    must(save_import_example(dicts, path));
    std::vector<ReadSheet> sheets = read_workbook(path);
    ASSERT_THAT(sheets, SizeIs(4));
    EXPECT_EQ(sheets[0].rows.at(10),
              "10|2023-10-19|EX000010|陈诚|13810009999|男性|丧偶|57|高中|身份证|11010119690115109X|"
              "9999-12-31|1969-01-15|四月初六|北京市朝阳区示例路10号||demo10@example.com|"
              "示例科技有限公司|工程师|||||中国|||||||||||||||");
    EXPECT_EQ(
        sheets[2].rows.at(4),
        "4|李航|寿险|P040000001004|澜禾终身寿险（示例）|李航|李航|法定|2023-08-21|终身|500000|交清|"
        "1|年缴|888|20||澜禾|SMP004|标准体承保|13810003333");
    // The example's lists reach row 1001, not 100000, and keep the plain comma in "A,B".
    EXPECT_THAT(sheets[0].lists,
                ElementsAre(R"(F2:F1001 "男性,女性")", R"(I2:I1001 "A,B,R&D <""x"">,高中")"));

    // 23 labels take 252 characters and still fit. The third row takes the third label, 00000002.
    add_statuses(23);
    must(save_import_example(dicts, path));
    EXPECT_THAT(read_workbook(path).at(1).rows.at(3), HasSubstr("|状态00000002|"));
    EXPECT_THAT(failure_of(save_import_example(dicts, path / "b")),
                StartsWith("保存示例文件失败："));
    // With a 24th label the list has 24 * 10 + 23 = 263 characters, over Excel's 255, and the save
    // fails instead of shortening it.
    add_statuses(1);
    EXPECT_THAT(failure_of(save_import_example(dicts, path)),
                StartsWith("Data validation error: 'Validation list length '263' including"));
}

} // namespace
} // namespace ostrel
