#pragma once

#include <charconv>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Texts are UTF-8 throughout the core.
namespace ostrel {

/// Every character with Unicode's White_Space property.
inline constexpr std::string_view kWhiteSpace =
    "\t\n\v\f\r \u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009"
    "\u200A\u2028\u2029\u202F\u205F\u3000";

/// Removes `kWhiteSpace` from both ends.
std::string_view trim(std::string_view text);
std::string_view trim_start(std::string_view text);

inline bool is_blank(std::string_view text) {
    return trim_start(text).empty();
}

bool contains(std::string_view text, std::string_view part);
bool contains_any(std::string_view text, std::initializer_list<std::string_view> parts);

/// The first choice that is not empty; empty when all are.
std::string first_non_empty(std::initializer_list<std::string_view> choices);

/// True for one or more ASCII digits and nothing else.
bool is_digits(std::string_view text);

std::string ascii_lower(std::string_view text);

/// `part` must not be empty.
std::string replace_all(std::string_view text, std::string_view part, std::string_view by);

std::vector<std::string_view> split(std::string_view text, char separator);

/// The texts before and after the first `separator`, or nothing when it does not occur.
std::optional<std::pair<std::string_view, std::string_view>> split_once(std::string_view text,
                                                                        std::string_view separator);

namespace detail {

template <class Number>
std::optional<Number> parse_whole_number(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

} // namespace detail

/// Reads a decimal number with an optional sign. The whole text must be the number, and must fit.
template <class Number>
std::optional<Number> parse_number(std::string_view text) {
    if constexpr (std::is_same_v<Number, long double>) {
        // The library reads a long double on up to a zero byte, which a view need not have.
        const std::string ended(text);
        return detail::parse_whole_number<Number>(ended);
    } else {
        return detail::parse_whole_number<Number>(text);
    }
}

} // namespace ostrel
