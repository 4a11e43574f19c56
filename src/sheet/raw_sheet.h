#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

/// Rows and columns count from 0.
struct RawCell {
    std::uint32_t row = 0;
    std::uint32_t column = 0;
    std::string_view text;
};

/// The cells of one row, from left to right. There is at least one.
using RawRow = std::span<const RawCell>;

/// A sheet as texts. Only the cells that hold something take room, however far apart they lie.
struct RawSheet {
    std::string name;
    /// Row by row.
    std::vector<RawCell> cells;
    /// What the cells' texts point into.
    std::shared_ptr<const void> texts;

    std::vector<RawRow> rows() const;

    /// The number of columns up to the last that is used.
    std::size_t width() const;
};

/// Null when no sheet has exactly that name.
const RawSheet* find_sheet(const std::vector<RawSheet>& sheets, std::string_view name);

/// Empty where the row has no cell.
std::string_view text_at(RawRow row, std::size_t column);

/// "A" for 0, "AA" for 26.
std::string column_letters(std::size_t column);

} // namespace ostrel
