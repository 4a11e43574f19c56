#include "sheet/reader.h"

#include <gmock/gmock.h>

#include "sheet/read/cell_text.h"
#include "sheet/read/formats.h"
#include "sheet/read/xls_records.h"
#include "support/fixtures.h"
#include "support/parts.h"

namespace ostrel {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::StartsWith;

const std::string kCannotOpen = "无法打开 Excel 文件（仅支持 .xlsx / .xls）：";

/// Each sheet as "name: A1=text|B1=text".
std::vector<std::string> described(const std::vector<RawSheet>& sheets) {
    std::vector<std::string> lines;
    for (const RawSheet& sheet : sheets) {
        std::vector<std::string> cells;
        for (const auto& [row, column, text] : sheet.cells) {
            cells.push_back(fmt::format("{}{}={}", column_letters(column), row + 1, text));
        }
        lines.push_back(fmt::format("{}: {}", sheet.name, fmt::join(cells, "|")));
    }
    return lines;
}

std::string repeated(std::string_view text, std::size_t times) {
    return replace_all(std::string(times, '.'), ".", text);
}

TEST(CellText, ANumberKeepsItsDigitsAndADateIsKnownByItsFormat) {
    const std::tuple<double, const char*, const char*> cases[] = {
        {-0.0, "General", "0"},
        {0.1 + 0.2, "General", "0.30000000000000004"},
        {1.5e-7, "0.00E+00", "0.00000015"},
        {1.10101199001011e17, "@", "110101199001011000"},
        {-1e23, "G/通用格式", "-100000000000000000000000"},
        {45356, R"(0" days";[Red]d)", "45356"},
        {45356, R"([Red][$USD]0\m_s*d)", "45356"},
        {45356, R"([DBNum1][$-804]M"月"D"日";@)", "2024-03-05"},
        {45356, "[$-804]aaaa", "2024-03-05"},
        {45356.354166666664, "[h]", "2024-03-05 08:30:00"},
        {45356.9999999, "yyyy", "2024-03-06"},
        {59, "d", "1900-02-28"},
        {60, "d", "60"},
        {61, "d", "1900-03-01"},
        {2958465, "d", "9999-12-31"},
        {2958466, "d", "2958466"},
        {13810000000, "d", "13810000000"},
        {-1.5, "d", "-1.5"},
    };
    for (const auto& [number, format, text] : cases) {
        NumberStyles styles;
        styles.define_format(14, format); // in the place of a built-in date
        styles.add_style(14);
        EXPECT_EQ(styles.cell_to_text(number, 0), text) << format;
    }
}

TEST(XlsxReader, ReadsWhatOtherWritersMake) {
    const std::string bytes = must(zip_of_parts(read_fixture("xlsx/oddities.txt")));
    EXPECT_THAT(described(must(open_excel_workbook(bytes))),
                ElementsAre("位置 & A: A3=6|C3=5|D3=2|A4=3|XFD1048576=4", "图: ",
                            "值: A1= 甲 |C1=欧阳|D1=a\r_x0041_𠀀\uFFFD_x1_|"
                            "A2=01<|B2=007|C2=2|D2=TRUE|E2=FALSE|G2=2024-03-05T08:30:00|"
                            "A3=1904-01-02|B3=1904-01-02 12:00:00|C3=3|D3=13810000000|"
                            "E3=990101198001010017"));
}

TEST(XlsxReader, RefusesASheetThatIsMalformedOrUnpacksBeyondTheLimits) {
    const std::string too_much = "工作簿内容超过 1 MB 的上限，请拆分后再导入";
    const std::string long_text = std::string(400'000, 'a');
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"<worksheet>", R"(<!DOCTYPE a [<!ENTITY b SYSTEM "/etc/passwd">]><worksheet>)",
         "「值」失败：XML 含有文档类型声明"},
        {"</sheetData></worksheet>", "", "「值」失败：XML 格式错误：no element found"},
        {"== texts.xml", "== other.xml", "「值」失败：文件缺少 texts.xml"},
        {"<v>3</v>", "<v>4</v>", "「值」失败：第 1 行引用了不存在的文本"},
        {"XFD1048576", "XFE1", "失败：单元格位置超出工作表范围"},
        {"XFD1048576", "A99999999999", "失败：单元格位置无效"},
        {"<f>1+1</f>", repeated("<a>", 200), "失败：XML 嵌套过深"},
        {"<f>1+1</f>", "<a b='"s + repeated(long_text, 11), "失败：XML 标记过长"},
        {"007", repeated(long_text, 3), "失败：单元格文本过长"},
        {"<f>1+1</f>", repeated(long_text, 14), "失败：工作簿内容超过 5 MB 的上限，请拆分后再导入"},
        {"<c s=\"1\"/>", repeated("<row><c><v>1</v></c></row>", 50'000), too_much},
        {"<si/>", repeated("<si/>", 70'000), too_much},
        {" 甲 ", long_text + long_text, too_much}, // counts once more where it is used
    };
    for (const auto& [part, by, failure] : cases) {
        const std::string bytes =
            must(zip_of_parts(replace_all(read_fixture("xlsx/oddities.txt"), part, by)));
        EXPECT_THAT(failure_of(open_excel_workbook(bytes, {1 << 20, 5 << 20})),
                    testing::AllOf(StartsWith("读取工作表「"), testing::EndsWith(failure)))
            << part;
    }
}

/// Saved by LibreOffice, in the 1904 system, and small enough for the mini stream.
TEST(XlsReader, ReadsValuesAndTheResultsOfFormulas) {
    EXPECT_THAT(
        described(must(open_excel_workbook(read_fixture("xls/values.xls")))),
        ElementsAre("值: A1=甲𠀀|B1=café|C1=13810000000|D1=3|E1=-7|F1=1.5|G1=0.07|H1=1234.5678|"
                    "A2=甲𠀀乙|B2=6|C2=TRUE|F2=TRUE|G2=FALSE|"
                    "A3=2024-03-05|B3=2024-03-05 08:30:00|C3=2024-03-06",
                    "空: "));
}

std::string words(std::initializer_list<std::size_t> numbers) {
    std::string bytes;
    for (const std::size_t number : numbers) {
        bytes += {static_cast<char>(number), static_cast<char>(number >> 8)};
    }
    return bytes;
}

std::string record(RecordType type, const std::string& data = "") {
    return words({static_cast<std::size_t>(type), data.size()}) + data;
}

/// Of a workbook stream with the one sheet "S".
Result<std::string> read_records(const std::string& globals, const std::string& cells,
                                 std::size_t version = 0x600) {
    const std::string begin = record(RecordType::Begin, words({version, 0}));
    const auto head = [&](std::size_t offset) {
        return begin + record(RecordType::Sheet, words({offset, 0, 0, 1}) + "S") + globals +
               record(RecordType::End);
    };
    CellStore store({});
    TRY_ASSIGN(const auto sources, list_xls_sheets(head(head(0).size()) + begin + cells, store));
    TRY(sources.at(0).read_cells());
    return described({store.take_sheet("S")}).at(0);
}

TEST(XlsReader, FollowsTextsAcrossRecordsAndPassesOverCharts) {
    using enum RecordType;
    // The first text changes its width at one break, and has another amid its runs and reading.
    const std::string strings =
        record(SharedStrings, words({9, 0, 9, 0, 4}) + "\x0C" + words({1, 3, 0}) + "a\xE9") +
        record(Continue, "\x01"s + words({0xD840, 0xDC00}) + "ru") + record(Continue, "nsabc") +
        record(Continue, words({1}) + "\x01") + record(Continue, "\0z"s);
    const std::string cells = record(SharedLabel, words({1, 0, 0, 1, 0})) +
                              record(SharedLabel, words({0, 0, 0, 0, 0})) + record(Begin) +
                              record(Label, words({0, 0, 0, 1}) + "\0x"s) + record(End) +
                              record(BooleanOrError, words({2, 0, 0, 0x0001})) +
                              record(BooleanOrError, words({2, 1, 0, 0x0107})) +
                              record(RichLabel, words({2, 2, 0, 1}) + "\0y"s + words({0}));

    EXPECT_EQ(read_records(strings, cells + record(End)).value_or(""),
              "S: A1=aé𠀀|A2=z|A3=TRUE|C3=y");
    EXPECT_EQ(failure_of(read_records(strings, cells)), kDamaged);
    EXPECT_EQ(failure_of(read_records("", record(Number, words({0, 0, 0, 1})) + record(End))),
              kDamaged);
    EXPECT_EQ(failure_of(read_records(record(Password), "")), kNeedsPassword);
    EXPECT_EQ(failure_of(read_records("", "", 0x500)), kTooOld);
}

/// The mini stream's size, in the top folder's entry, set to 0.
std::string without_mini_stream(std::string bytes) {
    constexpr std::size_t kRootSize = 512 + 512 + 120; // behind the header and the table
    return bytes.replace(kRootSize, 4, 4, '\0');
}

/// Made byte by byte by tests/support/make_xls.py, as other writers make them.
TEST(XlsReader, ReadsWhatOtherWritersMake) {
    const std::string book = read_fixture("xls/book_stream.xls");
    const std::pair<std::string, const char*> cases[] = {
        {book, "表: A1=甲|B1=13810000000"},
        {replace_all(book, "B\0o\0o\0k\0"s, "B\0O\0O\0K\0"s), "表: A1=甲|B1=13810000000"},
        {read_fixture("xls/no_mini_stream.xls"), "表: A1=甲|B1=13810000000"},
        {read_fixture("xls/old_formulas.xls"), "表: A1=甲|B1=3|C1=乙丙|D1=TRUE|F1=1.5"},
    };
    for (const auto& [bytes, sheet] : cases) {
        const auto sheets = open_excel_workbook(bytes);
        EXPECT_THAT(sheets ? described(*sheets) : std::vector{sheets.error()}, ElementsAre(sheet));
    }
}

TEST(WorkbookReader, SaysWhyAFileIsNoWorkbook) {
    const std::string xls = read_fixture("xls/values.xls");
    const auto with_stream = [&](std::string_view name) {
        std::string bytes = xls;
        std::size_t at = bytes.find("W\0o\0r\0k\0b"s);
        for (const char letter : std::string(name) + '\0') {
            bytes[std::exchange(at, at + 2)] = letter;
        }
        return bytes;
    };
    const std::pair<std::string, const char*> cases[] = {
        {"", kNotAWorkbook},
        {"<html><table>", kNotAWorkbook},
        {must(zip_of_parts("== content.xml")), kNotAWorkbook},
        {with_stream("WordDocument"), kNotAWorkbook},
        {with_stream("EncryptedPackage"), kNeedsPassword},
        {read_fixture("xls/excel95.xls"), kTooOld},
        {without_mini_stream(read_fixture("xls/book_stream.xls")), kDamaged},
    };
    for (const auto& [bytes, failure] : cases) {
        EXPECT_EQ(failure_of(open_excel_workbook(bytes)), kCannotOpen + failure);
    }
}

TEST(WorkbookReader, AFileThatIsCutOffIsRefusedUnlessNothingIsLost) {
    for (const char* const name :
         {"xls/values.xls", "xls/filled.xls", "xls/no_mini_stream.xls", "xlsx/filled.xlsx"}) {
        const std::string bytes = read_fixture(name);
        const auto whole = described(must(open_excel_workbook(bytes)));
        for (std::size_t size = 0; size < bytes.size(); size += 37) {
            if (const auto sheets = open_excel_workbook(bytes.substr(0, size))) {
                ASSERT_EQ(described(*sheets), whole) << name << size;
            } else {
                ASSERT_THAT(sheets.error(), StartsWith(kCannotOpen)) << name << size;
            }
        }
    }
}

} // namespace
} // namespace ostrel
