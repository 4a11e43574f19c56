#pragma once

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/utf8.h"
#include "sheet/reader.h"

namespace ostrel {

/// Low enough for a fuzzer to reach.
inline constexpr ReadLimits kFuzzLimits{.content = 1 << 20, .scanned = 4 << 20};

/// What the import relies on: cells in order, none empty, and nothing but UTF-8.
inline void check_sheet(const RawSheet& sheet) {
    const auto place = [](const RawCell& cell) { return std::pair(cell.row, cell.column); };
    const auto is_text = [](const RawCell& cell) {
        return !cell.text.empty() && is_valid_utf8(cell.text);
    };
    if (!is_valid_utf8(sheet.name) || !std::ranges::all_of(sheet.cells, is_text) ||
        std::ranges::adjacent_find(sheet.cells, std::greater_equal(), place) != sheet.cells.end()) {
        std::abort();
    }
}

inline void check_workbook(std::string_view bytes) {
    const auto sheets = open_excel_workbook(bytes, kFuzzLimits);
    if (sheets) {
        std::ranges::for_each(*sheets, check_sheet);
    } else if (!is_valid_utf8(sheets.error())) {
        std::abort();
    }
}

} // namespace ostrel
