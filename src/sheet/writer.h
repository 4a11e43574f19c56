#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/file.h"
#include "base/result.h"

struct lxw_format;
struct lxw_workbook;
struct lxw_worksheet;

// Writes xlsx workbooks in constant memory. Rows and columns count from 0.
namespace ostrel {

/// Colours are 0xRRGGBB.
struct CellStyle {
    const char* font = "Microsoft YaHei";
    double size = 11;
    bool is_bold = false;
    std::optional<std::uint32_t> color;
    std::optional<std::uint32_t> fill;
    /// Of a thin line on all four sides.
    std::optional<std::uint32_t> border;
    bool is_centered = false;
    /// Also puts the text in the middle of the cell's height.
    bool wraps = false;
    /// Keeps digits from turning into a number when the user edits the cell.
    bool is_text = false;
};

/// A style that a workbook has taken up.
using CellFormat = lxw_format*;

/// A list to pick from, in some rows of a column. Anything else but a blank is refused.
struct DropDown {
    std::size_t column = 0;
    std::size_t first_row = 0;
    std::size_t last_row = 0;
    /// Joined by commas, and at most 255 characters.
    std::string choices;
    std::string_view error_title;
    std::string_view error_text;
};

/// What stands between the quotes of a formula's string with this text.
std::string in_formula_string(std::string_view text);

class SheetWriter {
public:
    explicit SheetWriter(lxw_worksheet* sheet) : sheet_(sheet) {}

    /// `width` is in characters; `format`, for the cells that are not written, may be null.
    Result<> set_column(std::size_t column, double width, CellFormat format);

    /// Rows must come in ascending order. Any bytes are safe, and none make a formula.
    Result<> write(std::size_t row, std::size_t column, std::string text, CellFormat format);
    Result<> write_number(std::size_t row, std::size_t column, std::size_t number,
                          CellFormat format);

    Result<> add_drop_down(const DropDown& list);

    /// From the first row and column on. It must come before the rows do.
    Result<> set_autofilter(std::size_t column_count, std::size_t last_row);

private:
    lxw_worksheet* sheet_;
};

class WorkbookWriter {
public:
    explicit WorkbookWriter(lxw_workbook* workbook) : workbook_(workbook) {}

    CellFormat add_format(const CellStyle& style);
    Result<SheetWriter> add_sheet(const std::string& name);

private:
    lxw_workbook* workbook_;
};

/// Saves what `fill` writes. Whatever fails, a file at `path` stays whole and no other is left.
Result<> write_workbook(const Path& path, const std::function<Result<>(WorkbookWriter&)>& fill,
                        Access access = Access::Default);

} // namespace ostrel
