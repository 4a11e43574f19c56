#include "import/workbook.h"

#include <algorithm>

#include "base/files.h"
#include "base/utf8.h"
#include "sheet/reader.h"

namespace ostrel {
namespace {

constexpr std::size_t kLargestFile = 512 << 20;

Result<std::string> read_bytes(const Path& path) {
    TRY_ASSIGN(File file, File::open(path, File::Mode::Read));
    TRY_ASSIGN(std::string bytes, file.read(kLargestFile));
    if (bytes.size() == kLargestFile) {
        return fail("文件超过 {} MB 的上限", kLargestFile >> 20);
    }
    return bytes;
}

Result<std::vector<RawSheet>> read_sheets(const Path& path) {
    const Result<std::string> bytes = read_bytes(path);
    return bytes ? open_excel_workbook(*bytes) : fail("读取文件失败：{}", bytes.error());
}

} // namespace

Result<ImportWorkbook> read_import_workbook(const Path& path, const Dicts& dicts) {
    ImportWorkbook workbook{.file_name = repair_utf8(path_text(path.filename())),
                            .dicts = std::make_shared<ImportDictMap>(build_import_dict_map(dicts))};
    TRY_ASSIGN(workbook.sheets, read_sheets(path));

    for (const ImportSheetSpec& spec : kImportSheetSpecs) {
        const RawSheet* const sheet = find_sheet(workbook.sheets, spec.sheet_name);
        if (const auto headers = sheet == nullptr ? std::nullopt : find_header_row(*sheet, spec)) {
            workbook.recognised.push_back(
                {spec, headers->index,
                 convert_import_rows(spec, *headers, *sheet, *workbook.dicts)});
        } else if (&spec.kind == &kCustomer) {
            return fail(sheet == nullptr
                            ? "未找到【人员信息】工作表，请使用导入模板填写后再导入"
                            : "【人员信息】工作表缺少表头，请使用导入模板填写后再导入");
        }
    }
    if (std::ranges::all_of(workbook.recognised, [](auto& sheet) { return sheet.rows.empty(); })) {
        return fail("未在表中读取到可导入的数据");
    }
    return workbook;
}

} // namespace ostrel
