#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/read/cell_store.h"

// What the readers of the two formats have in common.
namespace ostrel {

inline constexpr const char* kDamaged = "文件已损坏或不完整";
inline constexpr const char* kNeedsPassword = "文件设有打开密码，请去除密码后再导入";
inline constexpr const char* kNotAWorkbook = "文件内容不是 Excel 工作簿";
/// Their texts are in a code page instead of Unicode.
inline constexpr const char* kTooOld = "Excel 95 及更早的格式，请另存为 .xlsx 后再导入";

struct SheetSource {
    std::string name;
    /// Adds the sheet's cells to the store.
    std::function<Result<>()> read_cells = [] { return Result<>(); };
};

/// The archive and the store must outlast the sources.
Result<std::vector<SheetSource>> list_xlsx_sheets(std::string_view archive, CellStore& store);

/// From the workbook stream of a compound file. The store must outlast the sources.
Result<std::vector<SheetSource>> list_xls_sheets(std::string records, CellStore& store);

} // namespace ostrel
