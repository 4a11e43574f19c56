#include "sheet/raw_sheet.h"

#include <algorithm>

namespace ostrel {

std::vector<RawRow> RawSheet::rows() const {
    std::vector<RawRow> rows;
    for (auto first = cells.begin(); first != cells.end();) {
        const auto last = std::find_if(first, cells.end(),
                                       [&](const RawCell& cell) { return cell.row != first->row; });
        rows.emplace_back(first, last);
        first = last;
    }
    return rows;
}

std::size_t RawSheet::width() const {
    return cells.empty() ? 0 : std::ranges::max(cells, {}, &RawCell::column).column + 1;
}

const RawSheet* find_sheet(const std::vector<RawSheet>& sheets, std::string_view name) {
    const auto found = std::ranges::find(sheets, name, &RawSheet::name);
    return found == sheets.end() ? nullptr : &*found;
}

std::string_view text_at(RawRow row, std::size_t column) {
    const auto cell = std::ranges::lower_bound(row, column, {}, &RawCell::column);
    return cell != row.end() && cell->column == column ? cell->text : "";
}

std::string column_letters(std::size_t column) {
    return (column < 26 ? "" : column_letters(column / 26 - 1)) +
           static_cast<char>('A' + column % 26);
}

} // namespace ostrel
