// Writes the workbook from which the import's template is cut and its example takes the headers.
// usage: write_base_workbook <folder of styles.xml and theme.xml> <file>
#include <iostream>
#include <span>

#include "base/files.h"
#include "sheet/raw_sheet.h"
#include "sheet/zip_writer.h"

namespace ostrel {
namespace {

// Places among the cell formats of styles.xml.
constexpr int kHeaderStyle = 1;
/// Keeps a long run of digits from being rounded as a number.
constexpr int kTextStyle = 2;

/// What a stored width has beyond its characters.
constexpr double kPadding = 0.69140625;

struct Column {
    std::string_view header;
    double width = 0;
    int style = 0;
};

constexpr Column kPersons[] = {
    {"序号", 6},
    {"首次来源日期", 16.07421875},
    {"客户号", 22, kTextStyle},
    {"姓名", 12},
    {"联系电话", 16, kTextStyle},
    {"性别", 14},
    {"婚姻", 14},
    {"年龄", 14},
    {"学历", 14},
    {"证件类型", 14},
    {"证件号码", 22, kTextStyle},
    {"证件有效期", 14},
    {"阳历生日", 14},
    {"农历生日", 14},
    {"联系地址", 28},
    {"家庭住址", 28},
    {"电子邮箱", 16},
    {"工作单位", 14},
    {"职业", 14},
    {"职位", 14},
    {"公司地址", 28},
    {"客户主电话", 16, kTextStyle},
    {"保单关联电话", 16, kTextStyle},
    {"国籍", 14},
    {"籍贯", 14},
    {"身高", 14},
    {"体重", 14},
    {"年收入", 14},
    {"家庭收入", 14},
    {"房产情况", 14},
    {"是否标准客户", 14},
    {"英文名", 14},
    {"公司电话", 16, kTextStyle},
    {"家庭电话", 16, kTextStyle},
    {"Lumio昵称", 16},
    {"微信昵称", 16},
    {"家庭邮编", 14},
    {"联系邮编", 14},
    {"说明", 28},
};

constexpr Column kPolicies[] = {
    {"序号", 6},        {"联系人", 12}, {"保单号", 22, kTextStyle},
    {"险种名称", 20},   {"投保人", 14}, {"被保人", 14},
    {"身故受益人", 14}, {"起保日", 14}, {"终保日", 14},
    {"状态", 14},       {"保费", 14},   {"投保人手机号", 16, kTextStyle},
    {"关系", 14},
};

constexpr Column kPlans[] = {
    {"序号", 6},
    {"联系人", 12},
    {"险种类型", 20},
    {"保单号", 22, kTextStyle},
    {"险种名称", 20},
    {"投保人", 14},
    {"被保人", 14},
    {"身故受益人", 14},
    {"生效日期", 14},
    {"保险年期", 14},
    {"保额", 14},
    {"险种状态", 20},
    {"份数", 14},
    {"缴费方式", 14},
    {"期缴保费", 14},
    {"缴费年期", 14},
    {"保单对接分红账户", 14},
    {"险种简称", 20},
    {"险种代码", 20},
    {"核保结论", 14},
    {"投保人手机号", 16, kTextStyle},
};

constexpr Column kBeneficiaries[] = {
    {"序号", 6},
    {"联系人", 12},
    {"保单号", 22, kTextStyle},
    {"险种名称", 20},
    {"投保人", 14},
    {"被保人", 14},
    {"受益人类型", 14},
    {"受益人姓名", 12},
    {"受益人证件号码", 22, kTextStyle},
    {"受益人出生日期", 14},
    {"受益人手机号码", 16, kTextStyle},
    {"受益顺序", 14},
    {"受益比例", 14},
};

constexpr Column kSummary[] = {{"", 6}, {"", 28}, {"", 14}, {"", 28}};

struct Sheet {
    std::string_view name;
    std::span<const Column> columns;
    /// Zero for a sheet without a header row.
    double header_height = 0;
    int zoom = 100;
};

constexpr Sheet kSheets[] = {
    {"人员信息", kPersons, 15.45, 85},
    {"保单信息", kPolicies, 15.45},
    {"保单险种信息", kPlans, 30.9, 85},
    {"保单受益人信息", kBeneficiaries, 15.45, 85},
    {"导入汇总", kSummary},
};
constexpr std::size_t kSelectedSheet = 2;

constexpr std::string_view kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kDocument = "http://schemas.openxmlformats.org/officeDocument/2006";
constexpr std::string_view kPackage = "http://schemas.openxmlformats.org/package/2006";

struct Part {
    std::string name;
    /// What follows "application/vnd.openxmlformats-".
    std::string_view content_type;
    std::string xml;
};

/// Appends its headers to the shared strings.
std::string worksheet_xml(const Sheet& sheet, bool is_selected,
                          std::vector<std::string_view>& strings) {
    std::string columns;
    std::string cells;
    for (std::size_t at = 0; at < sheet.columns.size(); ++at) {
        const auto& [header, width, style] = sheet.columns[at];
        columns +=
            fmt::format(R"(<col min="{0}" max="{0}" width="{1}" style="{2}" customWidth="1"/>)",
                        at + 1, width + kPadding, style);
        if (!header.empty()) {
            cells += fmt::format(R"(<c r="{}1" s="{}" t="s"><v>{}</v></c>)", column_letters(at),
                                 kHeaderStyle, strings.size());
            strings.push_back(header);
        }
    }
    std::string range = "A1";
    std::string data = "<sheetData/>";
    if (!cells.empty()) {
        range = fmt::format("A1:{}1", column_letters(sheet.columns.size() - 1));
        data = fmt::format(
            R"(<sheetData><row r="1" ht="{}">{}</row></sheetData><autoFilter ref="{}"/>)",
            sheet.header_height, cells, range);
    }
    return fmt::format(
        R"(<worksheet xmlns="{}"><dimension ref="{}"/>)"
        R"(<sheetViews><sheetView tabSelected="{:d}" zoomScale="{}" workbookViewId="0"/></sheetViews>)"
        R"(<sheetFormatPr defaultRowHeight="{}"/><cols>{}</cols>{}<phoneticPr fontId="0"/>)"
        R"(<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>)"
        "</worksheet>",
        kMain, range, is_selected, sheet.zoom, cells.empty() ? 14.15 : 16.3, columns, data);
}

std::string workbook_xml() {
    std::string sheets;
    std::string filters;
    for (std::size_t at = 0; at < std::size(kSheets); ++at) {
        const Sheet& sheet = kSheets[at];
        sheets +=
            fmt::format(R"(<sheet name="{0}" sheetId="{1}" r:id="rId{1}"/>)", sheet.name, at + 1);
        if (sheet.header_height > 0) {
            filters += fmt::format(
                R"(<definedName name="_xlnm._FilterDatabase" localSheetId="{}" hidden="1">)"
                "'{}'!$A$1:${}$1</definedName>",
                at, sheet.name, column_letters(sheet.columns.size() - 1));
        }
    }
    return fmt::format(R"(<workbook xmlns="{}" xmlns:r="{}/relationships">)"
                       R"(<bookViews><workbookView activeTab="{}"/></bookViews>)"
                       "<sheets>{}</sheets><definedNames>{}</definedNames></workbook>",
                       kMain, kDocument, kSelectedSheet, sheets, filters);
}

struct Link {
    std::string_view type;
    std::string target;
    std::string_view schema = kDocument;
};

Part relationships(std::string name, const std::vector<Link>& links) {
    std::string list;
    for (std::size_t at = 0; at < links.size(); ++at) {
        list += fmt::format(R"(<Relationship Id="rId{}" Type="{}/relationships/{}" Target="{}"/>)",
                            at + 1, links[at].schema, links[at].type, links[at].target);
    }
    return {std::move(name), "package.relationships",
            fmt::format(R"(<Relationships xmlns="{}/relationships">{}</Relationships>)", kPackage,
                        list)};
}

Result<std::vector<Part>> list_parts(const Path& folder) {
    TRY_ASSIGN(const std::string theme, read_file(folder / "theme.xml"));
    TRY_ASSIGN(const std::string styles, read_file(folder / "styles.xml"));
    std::vector<std::string_view> strings;
    std::vector<Link> links;
    std::vector<Part> sheets;
    for (std::size_t at = 0; at < std::size(kSheets); ++at) {
        links.push_back({"worksheet", fmt::format("worksheets/sheet{}.xml", at + 1)});
        sheets.push_back({"xl/" + links.back().target, "officedocument.spreadsheetml.worksheet",
                          worksheet_xml(kSheets[at], at == kSelectedSheet, strings)});
    }
    links.push_back({"theme", "theme/theme1.xml"});
    links.push_back({"styles", "styles.xml"});
    links.push_back({"sharedStrings", "sharedStrings.xml"});

    std::vector<Part> parts = {
        relationships("_rels/.rels", {{"officeDocument", "xl/workbook.xml"},
                                      {"metadata/core-properties", "docProps/core.xml", kPackage},
                                      {"extended-properties", "docProps/app.xml"}}),
        {"xl/workbook.xml", "officedocument.spreadsheetml.sheet.main", workbook_xml()},
        relationships("xl/_rels/workbook.xml.rels", links),
        {"xl/theme/theme1.xml", "officedocument.theme", theme},
        {"xl/styles.xml", "officedocument.spreadsheetml.styles", styles},
        {"xl/sharedStrings.xml", "officedocument.spreadsheetml.sharedStrings",
         fmt::format(R"(<sst xmlns="{}"><si><t>{}</t></si></sst>)", kMain,
                     fmt::join(strings, "</t></si><si><t>"))},
        {"docProps/core.xml", "package.core-properties",
         fmt::format(R"(<cp:coreProperties xmlns:cp="{}/metadata/core-properties"/>)", kPackage)},
        {"docProps/app.xml", "officedocument.extended-properties",
         fmt::format(R"(<Properties xmlns="{}/extended-properties"/>)", kDocument)},
    };
    parts.insert(parts.begin() + 3, sheets.begin(), sheets.end()); // ahead of the theme
    return parts;
}

std::string content_types_xml(const std::vector<Part>& parts) {
    constexpr std::string_view kType = R"(ContentType="application/vnd.openxmlformats-{}+xml")";
    std::string types = fmt::format(R"(<Default Extension="rels" {}/>)",
                                    fmt::format(kType, "package.relationships"));
    for (const Part& part : parts) {
        if (part.name.ends_with(".xml")) {
            types += fmt::format(R"(<Override PartName="/{}" {}/>)", part.name,
                                 fmt::format(kType, part.content_type));
        }
    }
    return fmt::format(R"(<Types xmlns="{}/content-types">{}</Types>)", kPackage, types);
}

Result<> write_base_workbook(const Path& folder, const Path& path) {
    const std::string prolog = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    TRY_ASSIGN(const std::vector<Part> parts, list_parts(folder));
    std::vector<ZipEntry> entries = {{"[Content_Types].xml", prolog + content_types_xml(parts)}};
    for (const Part& part : parts) {
        entries.push_back({part.name, prolog + part.xml});
    }
    TRY_ASSIGN(const std::string bytes, write_zip(entries));
    return replace_file(path, bytes);
}

} // namespace
} // namespace ostrel

int main(int argc, char* argv[]) {
    const ostrel::Result<> written = argc == 3 ? ostrel::write_base_workbook(argv[1], argv[2])
                                               : ostrel::fail("a folder and a file must be named");
    if (!written) {
        std::cerr << "write_base_workbook: " << written.error() << '\n';
    }
    return written ? 0 : 1;
}
