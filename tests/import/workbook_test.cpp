#include "import/workbook.h"

#include "filter_items/dictionaries.h"
#include "support/fixtures.h"
#include "support/store.h"
#include "support/text_sheets.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class ImportReading : public StoreTest {
protected:
    /// Each row as "number label<link key=value … error", or else the failure.
    std::vector<std::string> read(const Path& path) {
        const Result<ImportWorkbook> workbook = read_import_workbook(path, dicts);
        if (!workbook) {
            return {workbook.error()};
        }
        std::vector<std::string> lines;
        for (const ImportSheetRows& sheet : workbook->recognised) {
            for (const ImportRow& row : sheet.rows) {
                std::string line = fmt::format("{} {}<{}", row.row_number, row.label, row.link);
                for (const CustField& field : sheet.spec.kind.fields) {
                    if (!row.fields[field.key].empty()) {
                        line += fmt::format(" {}={}", field.key, row.fields[field.key]);
                    }
                }
                lines.push_back(row.error ? line + " " + *row.error : line);
            }
        }
        return lines;
    }

    auto read(std::initializer_list<TextSheet> sheets) {
        return read(write_sheets(temp / "a.xlsx", sheets));
    }

    Dicts dicts = must(list_dicts(db));
};

TEST_F(ImportReading, TheTemplateFilledInReadsAlikeInBothFormats) {
    for (const char* const name : {"xlsx/filled.xlsx", "xls/filled.xls"}) {
        EXPECT_THAT(
            read(fixture_path(name)),
            ElementsAre("2 欧阳𠀀< firstSourceDate=2024-03-05 clientNo=007 name=欧阳𠀀 "
                        "phone=13810000000 sex=F age=34 idNo=990101199001010017 idValidity=长期 "
                        "birthSolar=1990-01-01 contactAddr=一号楼\n<A&B>",
                        "4 乙< name=乙 height=172.5",
                        "2 P1<欧阳𠀀 polNo=P1 startDate=2023-08-21 status=I premium=888.5",
                        "2 寿险<P1 planName=寿险 sumIns=500000",
                        "2 法定<P1 benefName=法定 benefSeq=1 rate=0.5"))
            << name;
    }
}

TEST_F(ImportReading, FindsHeadersAndPassesOverWhatIsBlank) {
    EXPECT_THAT(read({{"保单险种信息", {"保单号|险种名称|险种状态", "P1", "|甲", "||无"}},
                      {"保单信息", {"联系人|保单号", "甲|P1"}}, // the link is none of the two
                      {"人员信息",
                       {"姓名|名单", "", "备注|* 姓\u3000名＊|姓名|联系 电话", "x|\u3000甲 |乙|--",
                        "x| - |乙|—", "|||1"}}}),
                ElementsAre("4 甲< name=甲 phone=--", "6 < phone=1", "2 P1<P1",
                            "3 甲< planName=甲 保单号为空",
                            "4 < planStatus=无 险种状态「无」不在字典中，请从下拉列表选择"));
}

TEST_F(ImportReading, RefusesAWorkbookWithNothingToImport) {
    std::vector<std::string> low(9);
    low.insert(low.end(), {"姓名|性别", "甲"});
    EXPECT_THAT(read({{"人员信息", low}}), ElementsAre("11 甲< name=甲"));
    low.insert(low.begin(), "");
    EXPECT_THAT(read({{"人员信息", low}}), ElementsAre(StartsWith("【人员信息】工作表缺少表头")));
    EXPECT_THAT(read({{"人员信息 ", {"姓名|性别", "甲"}}}),
                ElementsAre(StartsWith("未找到【人员信息】工作表")));
    EXPECT_THAT(read({{"人员信息", {"姓名|性别", "-| "}}}),
                ElementsAre("未在表中读取到可导入的数据"));
    EXPECT_THAT(read(temp / "none.xlsx"), ElementsAre(StartsWith("读取文件失败：")));
}

TEST_F(ImportReading, TurnsLabelsCodesAndOtherSpellingsIntoCodes) {
    dicts = {{"cache_filter_gender",
              {{"ALL", "不限"}, {" M ", " 男 "}, {"F", "M"}, {"X", "a,b"}, {" ", "未知"}}},
             {"cache_filter_marital", {{"0", "全部"}}},
             {"cache_filter_edu", {{"3", "大学本科"}}},
             {"cache_filter_pol_status", {{"I", "交费有效"}, {"R", "减额交清"}}}};
    EXPECT_THAT(
        read({{"人员信息",
               {"学历|性别|婚姻", "本科|男|随意", "|m", "|M", "|a，b", "大专|不限", "|未知"}},
              {"保单信息", {"状态|保费", "b5", "减额缴清", "本科"}}}),
        ElementsAre("2 < sex=M marital=随意 education=3", "3 < sex=M", "4 < sex=F", "5 < sex=X",
                    "6 < sex=不限 education=大专 性别「不限」不在字典中，请从下拉列表选择",
                    "7 < sex=未知 性别「未知」不在字典中，请从下拉列表选择", "2 < status=I",
                    "3 < status=R", StartsWith("4 < status=本科 状态「本科」")));
}

TEST(ImportRows, ManyAreSharedAmongAtMostEightWorkers) {
    const auto sizes = [](std::size_t count, std::size_t cores) {
        const std::vector<RawRow> rows(count);
        std::vector<std::size_t> found;
        for (const auto chunk : split_rows_for_workers(rows, cores)) {
            found.push_back(chunk.size());
        }
        return found;
    };
    EXPECT_THAT(sizes(199, 8), ElementsAre(199));
    EXPECT_THAT(sizes(200, 3), ElementsAre(67, 67, 66));
    EXPECT_THAT(sizes(201, 16), ElementsAre(26, 26, 26, 26, 26, 26, 26, 19));
}

} // namespace
} // namespace ostrel
