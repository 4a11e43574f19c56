#include "sheet/read/cell_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/chrono.h>

#include "base/clock.h"
#include "base/date_text.h"
#include "base/number_text.h"
#include "base/text.h"

namespace ostrel {
namespace {

using namespace std::chrono_literals;

/// The built-in formats of dates and times: Western, East Asian, durations, East Asian, Thai.
constexpr std::pair<std::uint32_t, std::uint32_t> kDateFormatIds[] = {
    {14, 22}, {27, 36}, {45, 47}, {50, 58}, {71, 81}};

/// The format for positive numbers, without its literal texts, colours, conditions and locale.
std::string placeholders_of(std::string_view code) {
    std::string placeholders;
    for (std::size_t at = 0; at < code.size() && code[at] != ';'; ++at) {
        if (code[at] == '"' || code[at] == '[') {
            const std::size_t end =
                std::min(code.find(code[at] == '[' ? ']' : '"', at + 1), code.size());
            const bool is_elapsed_time =
                code[at] == '[' && code.find_first_not_of("hms", at + 1) == end;
            placeholders += is_elapsed_time ? code.substr(at, end - at) : "";
            at = end;
        } else if (code[at] == '\\' || code[at] == '_' || code[at] == '*') {
            ++at; // the next character is a literal, a gap or a filler
        } else {
            placeholders += code[at];
        }
    }
    return placeholders;
}

bool is_date_code(std::string_view code) {
    const std::string placeholders = placeholders_of(ascii_lower(code));
    // "aaa" is the day of the week in Chinese formats.
    return contains_any(placeholders, {"y", "m", "d", "h", "s", "aaa"}) &&
           !contains_any(placeholders, {"#", "?"});
}

std::optional<std::string> date_text(double serial, bool counts_from_1904) {
    constexpr double kBeyondAnyDate = 3e6;
    // The 1900 system counts a 29 February that the year did not have.
    constexpr std::chrono::days kFalseLeapDay(60);
    if (serial < 0 || serial > kBeyondAnyDate) {
        return std::nullopt;
    }
    const std::chrono::seconds elapsed(std::llround(serial * 86'400));
    const auto days = std::chrono::floor<std::chrono::days>(elapsed);
    const Date origin = counts_from_1904       ? 1904y / 1 / 1
                        : days < kFalseLeapDay ? 1899y / 12 / 31
                                               : 1899y / 12 / 30;
    const std::chrono::year_month_day date = origin + days;
    if ((!counts_from_1904 && days == kFalseLeapDay) || date.year() > 9999y) {
        return std::nullopt;
    }
    return elapsed == days ? format_ymd(date)
                           : fmt::format("{} {:%H:%M:%S}", format_ymd(date), elapsed - days);
}

} // namespace

void NumberStyles::define_format(std::uint32_t id, std::string_view code) {
    is_date_format_[id] = is_date_code(code);
}

bool NumberStyles::is_date(std::size_t style) const {
    if (style >= style_formats_.size()) {
        return false;
    }
    const std::uint32_t id = style_formats_[style];
    if (const auto defined = is_date_format_.find(id); defined != is_date_format_.end()) {
        return defined->second;
    }
    return std::ranges::any_of(kDateFormatIds,
                               [id](auto ids) { return id >= ids.first && id <= ids.second; });
}

std::string NumberStyles::cell_to_text(double number, std::size_t style) const {
    if (!std::isfinite(number)) {
        return {}; // a spreadsheet shows an error
    }
    auto date = is_date(style) ? date_text(number, counts_from_1904) : std::nullopt;
    return date ? std::move(*date) : number_text(number);
}

} // namespace ostrel
