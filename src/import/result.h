#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/workbook.h"

namespace ostrel {

enum class RowResult { Saved, Failed, Unprocessed };

/// What became of one row.
struct ImportDetail {
    RowResult result = RowResult::Unprocessed;
    std::string note = "导入已取消，未处理";
};

struct ImportReport {
    std::string account;
    /// "2024-03-05 08:30:00"
    std::string started_at;
    /// One list for each recognised sheet, with one entry for each of its rows.
    std::vector<std::vector<ImportDetail>> details;
    bool cancelled = false;
    std::int32_t todo_added = 0;
};

/// The account's name as far as any file system takes it.
std::string result_file_stem(std::string_view account);

std::string result_file_name(const ImportReport& report);

/// A copy of the workbook with each row's result beside it, and a summary. It holds customers'
/// records in the clear, so the file and its folder are the user's alone.
Result<> write_result_workbook(const Path& path, const ImportWorkbook& workbook,
                               const ImportReport& report);

} // namespace ostrel
