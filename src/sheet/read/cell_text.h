#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The text of a cell that holds something else.
namespace ostrel {

/// A workbook stores a date as a number of days. Only the cell's style tells the two apart.
class NumberStyles {
public:
    /// Whether day 0 is 1904-01-01, rather than day 1 being 1900-01-01.
    bool counts_from_1904 = false;

    void define_format(std::uint32_t id, std::string_view code);

    /// Styles are numbered in the order of these calls.
    void add_style(std::uint32_t format_id) { style_formats_.push_back(format_id); }

    bool is_date(std::size_t style) const;

    /// "2024-03-05" or "2024-03-05 08:30:00" for a date; else the fewest digits that give the same
    /// number, without an exponent.
    std::string cell_to_text(double number, std::size_t style) const;

private:
    std::map<std::uint32_t, bool> is_date_format_;
    std::vector<std::uint32_t> style_formats_;
};

inline std::string_view cell_to_text(bool value) {
    return value ? "TRUE" : "FALSE";
}

} // namespace ostrel
