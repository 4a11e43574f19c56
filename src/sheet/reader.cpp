#include "sheet/reader.h"

#include "sheet/read/compound_file.h"
#include "sheet/read/formats.h"

namespace ostrel {
namespace {

Result<std::vector<SheetSource>> list_sheets(std::string_view bytes, CellStore& store) {
    if (bytes.starts_with("PK")) {
        return list_xlsx_sheets(bytes, store);
    }
    if (!CompoundFile::has_signature(bytes)) {
        return fail(kNotAWorkbook);
    }
    TRY_ASSIGN(const CompoundFile file, CompoundFile::open(bytes));
    if (file.has_stream("EncryptedPackage")) { // an xlsx workbook with a password
        return fail(kNeedsPassword);
    }
    // Excel 95 named the stream "Book", and so do some writers of later versions: the records
    // themselves say which version they are.
    const std::string_view name = file.has_stream("Workbook") ? "Workbook" : "Book";
    if (!file.has_stream(name)) {
        return fail(kNotAWorkbook);
    }
    TRY_ASSIGN(std::string records, file.read_stream(name));
    return list_xls_sheets(std::move(records), store);
}

} // namespace

Result<std::vector<RawSheet>> open_excel_workbook(std::string_view bytes, ReadLimits limits) {
    CellStore store(limits);
    const Result<std::vector<SheetSource>> sources = list_sheets(bytes, store);
    if (!sources) {
        return fail("无法打开 Excel 文件（仅支持 .xlsx / .xls）：{}", sources.error());
    }
    std::vector<RawSheet> sheets;
    for (const SheetSource& source : *sources) {
        if (const Result<> read = source.read_cells(); !read) {
            return fail("读取工作表「{}」失败：{}", source.name, read.error());
        }
        sheets.push_back(store.take_sheet(source.name));
    }
    return sheets;
}

} // namespace ostrel
