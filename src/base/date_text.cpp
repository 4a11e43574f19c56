#include "base/date_text.h"

#include <optional>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "base/text.h"

namespace ostrel {
namespace {

/// A text is split at the first of these that it holds, wherever the others stand.
constexpr std::string_view kRangeSeparators[] = {"至", "到", "~", "—"};

using Reading = std::optional<std::string>;

Reading read_date(std::string_view year_text, std::string_view month_text,
                  std::string_view day_text) {
    const auto year = parse_number<int>(year_text);
    const auto month = parse_number<int>(month_text);
    const auto day = parse_number<int>(day_text);
    if (!year || !month || !day || !valid_ymd(*year, *month, *day)) {
        return std::nullopt;
    }
    return format_ymd(std::chrono::year(*year) / *month / *day);
}

Reading read_chinese_form(std::string_view text) {
    const auto year = split_once(text, "年");
    const auto month = year ? split_once(year->second, "月") : std::nullopt;
    const auto day = month ? split_once(month->second, "日") : std::nullopt;
    return day ? read_date(year->first, month->first, day->first) : std::nullopt;
}

Reading read_separated_form(std::string_view text) {
    for (const char separator : {'/', '-', '.'}) {
        const auto pieces = split(text, separator);
        if (pieces.size() != 3) {
            continue;
        }
        if (auto date = read_date(pieces[0], pieces[1], pieces[2])) {
            return date;
        }
    }
    return std::nullopt;
}

Reading read_compact_form(std::string_view text) {
    if (text.size() != 8 || !is_digits(text)) {
        return std::nullopt;
    }
    return read_date(text.substr(0, 4), text.substr(4, 2), text.substr(6, 2));
}

std::string normalize_single(std::string_view text) {
    const std::string_view trimmed = trim(text);
    if (trimmed.empty() || trimmed == "-") {
        return std::string(trimmed);
    }
    const std::string_view without_time = trimmed.substr(0, trimmed.find_first_of(" T"));
    for (const auto read : {read_chinese_form, read_separated_form, read_compact_form}) {
        if (auto date = read(without_time)) {
            return *date;
        }
    }
    return std::string(text);
}

std::string normalize(std::string_view text, std::span<const std::string_view> separators);

/// A range is its first side joined with the range of all the others. A loop walks down that
/// chain, so the stack grows with the kinds of separator and not with the length of the text.
std::string normalize_range(std::string_view text, std::string_view separator,
                            std::span<const std::string_view> weaker) {
    std::string result;
    const auto append = [&](std::string_view side) {
        if (!result.empty() && !side.empty()) {
            result += separator;
        }
        result += side;
    };

    std::string_view empty_range; // the last link seen, when its first side was blank
    while (const auto sides = split_once(trim(text), separator)) {
        const std::string first = normalize(sides->first, weaker);
        empty_range = first.empty() ? trim(text) : std::string_view();
        append(first);
        text = sides->second;
    }
    // A separator with nothing on either side stays as it was written.
    const std::string last = normalize(text, weaker);
    append(last.empty() ? empty_range : last);
    return result;
}

std::string normalize(std::string_view text, std::span<const std::string_view> separators) {
    for (; !separators.empty(); separators = separators.subspan(1)) {
        if (text.find(separators.front()) != std::string_view::npos) {
            return normalize_range(text, separators.front(), separators.subspan(1));
        }
    }
    return normalize_single(text);
}

} // namespace

bool valid_ymd(int year, int month, int day) {
    const bool accepted_year = year == 9999 || (year >= 1900 && year <= 2200);
    if (!accepted_year || month < 1 || month > 12 || day < 1 || day > 31) {
        return false;
    }
    return (std::chrono::year(year) / month / day).ok();
}

std::string format_ymd(std::chrono::year_month_day date) {
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

std::string normalize_date_text(std::string_view text) {
    return normalize(text, kRangeSeparators);
}

} // namespace ostrel
