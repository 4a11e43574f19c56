#include "import/blanks/template.h"

#include <algorithm>
#include <map>

#include "base/files.h"
#include "base/utf8.h"
#include "import/blanks/splice.h"
#include "sheet/reader.h"
#include "sheet/writer.h"
#include "sheet/zip_reader.h"
#include "sheet/zip_writer.h"

namespace ostrel {
namespace {

/// In characters; a spreadsheet refuses a list of more than 255.
constexpr std::size_t kListLimit = 250;

constexpr std::string_view kValidation =
    R"(<dataValidation type="list" allowBlank="1" showInputMessage="1" showErrorMessage="1" )"
    R"(errorTitle="{0}" error="{1}" sqref="{2}{3}:{2}100000">)"
    R"(<formula1>"{4}"</formula1></dataValidation>)";

using Parts = std::vector<ZipEntry>;

Result<Parts> unpack(std::string_view bytes) {
    TRY_ASSIGN(ZipReader archive, ZipReader::from_bytes(bytes));
    Parts parts;
    for (const std::string& name : archive.names()) {
        if (!name.ends_with('/') && !name.ends_with('\\')) {
            TRY_ASSIGN(std::string content, archive.read_whole(name));
            parts.push_back({name, std::move(content)});
        }
    }
    return parts;
}

std::string* find_part(Parts& parts, std::string_view name) {
    const auto found = std::ranges::find(parts, name, &ZipEntry::name);
    return found == parts.end() ? nullptr : &found->bytes;
}

/// The XML of each sheet, by the sheet's name.
Result<std::map<std::string_view, std::string*>> find_worksheets(Parts& parts) {
    const std::string* const workbook = find_part(parts, "xl/workbook.xml");
    const std::string* const relationships = find_part(parts, "xl/_rels/workbook.xml.rels");
    if (workbook == nullptr || relationships == nullptr) {
        return fail(workbook == nullptr ? "模板缺少 workbook.xml" : "模板缺少 workbook.xml.rels");
    }
    std::map<std::optional<std::string_view>, std::string*> by_id;
    for (const std::string_view tag : xml_tags(*relationships, "<Relationship ")) {
        const std::string target(xml_attr(tag, "Target").value_or(""));
        by_id[xml_attr(tag, "Id")] =
            find_part(parts, target.starts_with('/') ? target.substr(1) : "xl/" + target);
    }
    std::map<std::string_view, std::string*> by_name;
    for (const std::string_view tag : xml_tags(*workbook, "<sheet ")) {
        by_name[xml_attr(tag, "name").value_or("")] = by_id[xml_attr(tag, "r:id")];
    }
    return by_name;
}

std::string list_text(const std::vector<std::string_view>& labels) {
    std::string list;
    for (const std::string_view label : labels) {
        if (character_count(list) + character_count(label) >= kListLimit) {
            break;
        }
        list.append(list.empty() ? "" : ",").append(as_drop_down_choice(label));
    }
    return list;
}

/// Empty when no column has a list.
std::string validation_block(const std::vector<DictColumn>& columns, std::size_t first_row) {
    std::vector<std::string> elements;
    for (const auto& [column, labels] : columns) {
        if (const std::string list = list_text(labels); !list.empty()) {
            elements.push_back(fmt::format(kValidation, kDropDownErrorTitle, kDropDownErrorText,
                                           column_letters(column), first_row,
                                           xml_escaped(in_formula_string(list))));
        }
    }
    return elements.empty() ? ""
                            : fmt::format(R"(<dataValidations count="{}">{}</dataValidations>)",
                                          elements.size(), fmt::join(elements, ""));
}

} // namespace

Result<std::string> write_import_template(const Dicts& dicts, std::string_view base) {
    TRY_ASSIGN(const std::vector<RawSheet> sheets, open_excel_workbook(base));
    TRY_ASSIGN(Parts parts, unpack(base));
    TRY_ASSIGN(auto worksheets, find_worksheets(parts));
    const ImportDictMap options = build_import_dict_map(dicts);

    for (const ImportSheetSpec& spec : kImportSheetSpecs) {
        const RawSheet* const sheet = find_sheet(sheets, spec.sheet_name);
        const auto headers = sheet == nullptr ? std::nullopt : find_header_row(*sheet, spec);
        std::string* const xml = worksheets[spec.sheet_name];
        if (!headers || xml == nullptr) {
            continue;
        }
        const std::size_t keep = headers->index + 1;
        const std::string block = validation_block(dict_columns(options, spec, *headers), keep + 1);
        *xml = trim_sheet_rows(std::move(*xml), keep);
        if (!block.empty()) {
            *xml = replace_validations(std::move(*xml), block);
        }
    }
    if (std::string* const summary = worksheets[kImportSummarySheet]) {
        *summary = trim_sheet_rows(std::move(*summary), 0);
    }
    return write_zip(parts);
}

Result<> save_import_template(const Dicts& dicts, const Path& path) {
    TRY_ASSIGN(const std::string bytes, write_import_template(dicts));
    const Result<> saved = replace_file(path, bytes);
    return saved ? saved : fail("保存模板失败：{}", saved.error());
}

} // namespace ostrel
