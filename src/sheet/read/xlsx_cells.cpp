/*
 * Turns the XML of shared strings and worksheets into entries of the cell store while it streams
 * by. Both handlers rest on a common one that gathers text only inside value and text elements;
 * they clear it when a string or cell opens and use it when that closes. The worksheet handler
 * also keeps the current place, type and style between the two events. Shared strings and styles
 * have to be loaded before a worksheet, whose cells refer to them by number.
 */
#include "sheet/read/xlsx_cells.h"

#include <cstdint>
#include <optional>

#include "base/text.h"
#include "sheet/escape.h"

namespace ostrel {
namespace {

/// A spreadsheet's own limit is 32,767 characters.
constexpr std::size_t kLongestText = 1 << 20;

/// Gathers the text of a value, or of a string's runs without their phonetic readings.
class TextHandler : public XmlHandler {
public:
    // One text may arrive in several pieces, so they are joined, and the limit is checked after
    // each piece and not at the end.
    Result<> text(std::string_view piece) final {
        if (is_in_text_) {
            text_ += piece;
        }
        return text_.size() > kLongestText ? fail("单元格文本过长") : Result<>();
    }

protected:
    // Has to be told of every opening and closing. Any closing tag ends the text, so line breaks
    // between elements are not gathered, and "t" counts for nothing while an "rPh" is open.
    void follow(std::string_view name, bool opens) {
        if (name == "rPh") {
            is_in_reading_ = opens;
        }
        is_in_text_ = opens && !is_in_reading_ && (name == "t" || name == "v");
    }

    void start_text() { text_.clear(); }
    // The view points into `text_` and holds only until the next text starts.
    std::string_view finish_text() {
        unescape_cell_text(text_);
        return text_;
    }

private:
    std::string text_;
    bool is_in_text_ = false;
    bool is_in_reading_ = false;
};

// A string may be split into runs, each with its own "t": clearing at "si" and not at "t" joins
// "Ab" and "c" to "Abc".
class SharedStringsHandler final : public TextHandler {
public:
    explicit SharedStringsHandler(CellStore& store) : store_(store) {}

    Result<> open(std::string_view name, XmlAttributes /*attributes*/) override {
        follow(name, true);
        if (name == "si") {
            start_text();
        }
        return {};
    }

    Result<> close(std::string_view name) override {
        follow(name, false);
        // Empty strings are shared too, since cells count them by position.
        return name == "si" ? store_.share(finish_text()) : Result<>();
    }

private:
    CellStore& store_;
};

enum class CellType { Number, Shared, Boolean, Error, Text };

CellType cell_type(std::string_view letters) {
    return letters == "s"                      ? CellType::Shared
           : letters.empty() || letters == "n" ? CellType::Number
           : letters == "b"                    ? CellType::Boolean
           : letters == "e"                    ? CellType::Error
                                               : CellType::Text; // inline, a formula's, ISO date
}

class WorksheetHandler final : public TextHandler {
public:
    WorksheetHandler(const NumberStyles& styles, CellStore& store)
        : styles_(styles), store_(store) {}

    Result<> open(std::string_view name, XmlAttributes attributes) override {
        // The anchors of controls, further down, have elements named "row" too.
        if (!is_in_data_) {
            is_in_data_ = name == "sheetData";
            return {};
        }
        follow(name, true);
        if (name == "c") {
            type_ = cell_type(attributes["t"]);
            // The style matters only for numbers, whose text depends on their format.
            style_ = type_ == CellType::Number
                         ? parse_number<std::size_t>(attributes["s"]).value_or(0)
                         : 0;
            start_text();
            // The place after the last one is assumed first, and a reference, if there is one,
            // then replaces it.
            ++column_;
            return move_to(attributes["r"]);
        }
        if (name == "row") {
            ++row_;
            // Columns count from 1, so 0 stands before the first: a cell without a reference in a
            // new row lands in column 1.
            column_ = 0;
            return move_to(attributes["r"]);
        }
        if (name == "is") {
            // Drops what a "v" ahead of it has given, which would otherwise stand in the cell
            // twice.
            start_text(); // some writers give the text as a value as well
        }
        return {};
    }

    Result<> close(std::string_view name) override {
        follow(name, false);
        is_in_data_ = is_in_data_ && name != "sheetData";
        return is_in_data_ && name == "c" ? add_cell(finish_text()) : Result<>();
    }

private:
    /// "C7", or "7" for a row. Without a reference a cell or row follows the one before it.
    Result<> move_to(std::string_view reference) {
        // Enough for the last column, "XFD". A fourth letter is left for the row number, which
        // then fails to parse.
        constexpr std::size_t kMostLetters = 3;
        if (reference.empty()) {
            return {};
        }
        std::uint64_t column = 0;
        std::size_t at = 0;
        for (; at < std::min(reference.size(), kMostLetters) && reference[at] >= 'A'; ++at) {
            // Counts in base 26 without a zero: "AB12" gives 1, then 1 * 26 + 2 = 28, and row 12.
            // A digit is below 'A' and ends the letters, so "7" leaves the column at 0.
            column = column * 26 + (reference[at] & 0x1F); // a letter's place, in either case
        }
        const auto row = parse_number<std::uint32_t>(reference.substr(at));
        if (!row) {
            return fail("单元格位置无效");
        }
        row_ = *row;
        column_ = column;
        return {};
    }

    Result<> add_cell(std::string_view value) {
        // Cells that have only a style end here as well.
        if (value.empty() || type_ == CellType::Error) {
            return {};
        }
        if (type_ == CellType::Shared) {
            const auto number = parse_number<std::uint64_t>(trim(value));
            // An index that cannot be read becomes the largest one, so that it does not pass for
            // string 0.
            return store_.add_shared(row_ - 1, column_ - 1, number.value_or(UINT64_MAX));
        }
        if (type_ == CellType::Boolean) {
            return add(cell_to_text(trim(value) == "1" || trim(value) == "true"));
        }
        // Digits stay as they are: an identity number has more of them than a double holds.
        const bool is_integer = value.front() != '0' && is_digits(value);
        if (type_ == CellType::Text || (is_integer && !styles_.is_date(style_))) {
            return add(value);
        }
        const auto number = parse_number<double>(trim(value));
        // What does not parse as a number is kept as it was written.
        return number ? add(styles_.cell_to_text(*number, style_)) : add(value);
    }

    // References count from 1 and the store from 0, so "C7" goes to row 6, column 2.
    Result<> add(std::string_view text) { return store_.add(row_ - 1, column_ - 1, text); }

    const NumberStyles& styles_;
    CellStore& store_;
    bool is_in_data_ = false;
    /// From 1, as a reference counts.
    std::uint64_t row_ = 0;
    std::uint64_t column_ = 0;
    CellType type_ = CellType::Number;
    std::size_t style_ = 0;
};

} // namespace

Result<> read_shared_strings(Package& package, std::string_view part, CellStore& store) {
    SharedStringsHandler handler(store);
    return package.parse(part, handler);
}

Result<> read_worksheet(Package& package, std::string_view part, const NumberStyles& styles,
                        CellStore& store) {
    // Made anew for each sheet, so the place starts again before the first row.
    WorksheetHandler handler(styles, store);
    return package.parse(part, handler);
}

} // namespace ostrel
