/*
 * Writes a workbook from plain strings, sheet by sheet and row by row; must takes the failure of
 * each step, and the path is handed back so that a call can serve as an argument.
 */
#pragma once

#include <string>
#include <vector>

#include "base/text.h"
#include "sheet/writer.h"
#include "support/results.h"

namespace ostrel {

struct TextSheet {
    std::string name;
    /// Each row's cells, joined by "|".
    std::vector<std::string> rows;
};

inline Path write_sheets(const Path& path, const std::vector<TextSheet>& sheets) {
    must(write_workbook(path, [&](WorkbookWriter& workbook) {
        for (const auto& [name, rows] : sheets) {
            SheetWriter sheet = must(workbook.add_sheet(name));
            for (std::size_t row = 0; row < rows.size(); ++row) {
                // Starts again for each row: "a|b" fills columns 0 and 1.
                std::size_t column = 0;
                for (const std::string_view text : split(rows[row], '|')) {
                    must(sheet.write(row, column++, std::string(text), nullptr));
                }
            }
        }
        return Result<>();
    }));
    return path;
}

} // namespace ostrel
