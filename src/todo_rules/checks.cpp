#include "todo_rules/checks.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/date_text.h"
#include "base/text.h"

namespace ostrel {
namespace {

/// Systems write dates from here on, such as 9999-12-31, for "long-term".
constexpr Date kNever = std::chrono::year(2099) / 1 / 1;

std::vector<std::string_view> split_at_any(std::string_view text,
                                           std::initializer_list<std::string_view> separators) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (const std::string_view separator : separators) {
            if (text[at] == separator.front() && text.substr(at).starts_with(separator)) {
                pieces.push_back(text.substr(start, at - start));
                start = at + separator.size();
            }
        }
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

/// What is left of a number without the blanks, dashes and brackets that group its digits.
std::string ungrouped(std::string_view text) {
    std::string number;
    for (std::string_view piece : split_at_any(text, {"-", "(", ")", "（", "）"})) {
        for (; !(piece = trim_start(piece)).empty(); piece.remove_prefix(1)) {
            number += piece.front();
        }
    }
    return number;
}

/// A year of four digits only: "30-01-01" is not two thousand years ago.
std::optional<Date> read_ymd(std::string_view text) {
    const auto pieces = split(text, '-');
    if (pieces.size() != 3 || !std::ranges::all_of(pieces, is_digits) || pieces[0].size() != 4 ||
        pieces[1].size() > 2 || pieces[2].size() > 2) {
        return std::nullopt;
    }
    const auto number = [&](std::size_t at) { return parse_number<int>(pieces[at]).value_or(0); };
    const auto date = std::chrono::year(number(0)) / number(1) / number(2);
    return date.ok() ? std::optional(Date(date)) : std::nullopt;
}

} // namespace

bool is_missing(std::string_view text) {
    text = trim(text);
    return text.empty() || text == "-" || text == "—";
}

std::string_view present_or(std::string_view text, std::string_view otherwise) {
    return is_missing(text) ? otherwise : trim(text);
}

bool is_valid_phone(std::string_view text) {
    const std::string whole = ungrouped(text);
    std::string_view number = whole;
    if (number.starts_with("+86")) {
        number.remove_prefix(3);
    } else if (number.size() == 13 && number.starts_with("86")) {
        number.remove_prefix(2);
    }
    if (!is_digits(number)) {
        return false;
    }
    if (number.front() == '0') { // a landline with its area code
        return number.size() >= 10 && number.size() <= 12;
    }
    const bool is_local_landline = number.size() == 7 || number.size() == 8;
    return is_local_landline || (number.size() == 11 && number[0] == '1' && number[1] >= '3');
}

bool has_valid_phone(std::string_view text) {
    return std::ranges::any_of(split_at_any(text, {"\n", "\r", ",", "/", ";", "、", "，", "；"}),
                               is_valid_phone);
}

std::optional<Date> parse_id_validity(std::string_view text) {
    if (contains_any(text, {"长期", "永久", "终身", "无限期", "不限"})) {
        return std::nullopt;
    }
    const std::string range = normalize_date_text(trim(text));
    const auto end = read_ymd(trim(split_at_any(range, {"~", "—", "至", "到"}).back()));
    return end && *end < kNever ? end : std::nullopt;
}

std::optional<std::int64_t> days_until_expiry(std::string_view validity, Date today) {
    const std::optional<Date> end = parse_id_validity(validity);
    return end ? std::optional<std::int64_t>((*end - today).count()) : std::nullopt;
}

} // namespace ostrel
