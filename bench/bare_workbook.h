#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <xlsxwriter.h>

#include "base/files.h"
#include "sheet/reader.h"
#include "support/results.h"

// The floor of writing a workbook: libxlsxwriter alone, on the cells of one that is written
// already.
namespace ostrel {

struct Cell {
    lxw_row_t row;
    lxw_col_t column;
    std::string text;
};
using Cells = std::vector<std::vector<Cell>>;

inline Cells cells_in(const Path& path) {
    Cells sheets;
    for (const RawSheet& sheet : must(open_excel_workbook(must(read_file(path))))) {
        std::vector<Cell>& cells = sheets.emplace_back();
        for (const auto& [row, column, text] : sheet.cells) {
            cells.push_back({row, static_cast<lxw_col_t>(column), std::string(text)});
        }
    }
    return sheets;
}

inline void bare_write(const Path& path, const Cells& sheets) {
    lxw_workbook_options options{.constant_memory = LXW_TRUE};
    lxw_workbook* const workbook = workbook_new_opt(path.c_str(), &options);
    lxw_format* const format = workbook_add_format(workbook);
    format_set_border(format, LXW_BORDER_THIN);
    for (const std::vector<Cell>& cells : sheets) {
        lxw_worksheet* const sheet = workbook_add_worksheet(workbook, nullptr);
        for (const auto& [row, column, text] : cells) {
            worksheet_write_string(sheet, row, column, text.c_str(), format);
        }
    }
    if (workbook_close(workbook) != LXW_NO_ERROR) {
        throw std::runtime_error("the floor's workbook was not written");
    }
}

} // namespace ostrel
