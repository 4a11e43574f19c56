#include "import/blanks/example.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf8.h"
#include "import/blanks/base_workbook.h"
#include "import/blanks/samples.h"
#include "import/styles.h"
#include "sheet/reader.h"

namespace ostrel {
namespace {

constexpr std::size_t kLongestList = 255;
constexpr std::size_t kLastRowWithList = 1000;

struct ExampleSheet {
    const ImportSheetSpec& spec;
    HeaderRow headers;
    std::vector<DropDown> drop_downs;
    std::vector<SampleRow> rows;
};

double column_width(std::string_view header) {
    return contains_any(header, {"地址", "住址"})                     ? 28
           : contains_any(header, {"证件号码", "保单号", "银行账号"}) ? 22
           : contains(header, "险种名称")                             ? 26
           : header == "序号"                                         ? 6
                                                                      : 15;
}

std::string cell_text(const ExampleSheet& sheet, std::size_t index, std::string_view header) {
    if (header == "序号") {
        return std::to_string(index + 1);
    }
    const auto fields = sheet.spec.kind.fields;
    const auto field = std::ranges::find(fields, header, &CustField::label);
    const auto value = sheet.rows[index].find(field != fields.end() ? field->key
                                              : header == "联系人"  ? "applicant"
                                              : header == "保单号"  ? "polNo"
                                                                    : "");
    return value == sheet.rows[index].end() ? "" : value->second;
}

Result<ExampleSheet> lay_out(const ImportSheetSpec& spec, const std::vector<RawSheet>& base,
                             const ImportDictMap& dicts) {
    const RawSheet* const source = find_sheet(base, spec.sheet_name);
    if (source == nullptr) {
        return fail("模板缺少【{}】工作表", spec.sheet_name);
    }
    const auto headers = find_header_row(*source, spec);
    if (!headers) {
        return fail("模板【{}】缺少表头", spec.sheet_name);
    }
    ExampleSheet sheet{spec, *headers, {}, build_sample_rows(dicts, spec.kind)};
    for (const auto& [column, labels] : dict_columns(dicts, spec, *headers)) {
        const std::string list = fmt::to_string(fmt::join(labels, ","));
        if (const std::size_t length = character_count(list); length > kLongestList) {
            return fail(
                "Data validation error: 'Validation list length '{}' including commas is greater "
                "than Excel's limit of 255 characters: {}'.",
                length, list);
        }
        sheet.drop_downs.push_back(
            {column, 1, kLastRowWithList, list, kDropDownErrorTitle, kDropDownErrorText});
    }
    return sheet;
}

Result<> write_import_example(WorkbookWriter& workbook, const std::vector<ExampleSheet>& sheets) {
    CellFormat header_format = workbook.add_format(kImportHeaderStyle);
    CellFormat cell_format = workbook.add_format({});
    for (const ExampleSheet& sheet : sheets) {
        TRY_ASSIGN(SheetWriter writer, workbook.add_sheet(std::string(sheet.spec.sheet_name)));
        for (const auto& [header, column] : sheet.headers.columns) {
            TRY(writer.set_column(column, column_width(header), nullptr));
            TRY(writer.write(0, column, header, header_format));
        }
        for (std::size_t index = 0; index < sheet.rows.size(); ++index) {
            for (const auto& [header, column] : sheet.headers.columns) {
                if (std::string text = cell_text(sheet, index, header); !text.empty()) {
                    TRY(writer.write(index + 1, column, std::move(text), cell_format));
                }
            }
        }
        for (const DropDown& list : sheet.drop_downs) {
            TRY(writer.add_drop_down(list));
        }
    }
    return {};
}

} // namespace

Result<> save_import_example(const Dicts& dicts, const Path& path) {
    TRY_ASSIGN(const std::vector<RawSheet> base, open_excel_workbook(kImportTemplateBase));
    const ImportDictMap options = build_import_dict_map(dicts);
    std::vector<ExampleSheet> sheets;
    for (const ImportSheetSpec& spec : kImportSheetSpecs) {
        TRY_ASSIGN(ExampleSheet sheet, lay_out(spec, base, options));
        sheets.push_back(std::move(sheet));
    }
    const Result<> saved = write_workbook(
        path, [&](WorkbookWriter& workbook) { return write_import_example(workbook, sheets); });
    return saved ? saved : fail("保存示例文件失败：{}", saved.error());
}

} // namespace ostrel
