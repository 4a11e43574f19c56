#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace ostrel {

/// True for a real day of the years 1900 to 2200, or of 9999, which stands for "long-term".
bool valid_ymd(int year, int month, int day);

std::string format_ymd(std::chrono::year_month_day date);

/// Rewrites a date that people or the portal wrote ("2024/3/5 08:30", "2024年3月5日", "20240305")
/// as "2024-03-05", and each side of a range likewise. What cannot be read comes back as given.
std::string normalize_date_text(std::string_view text);

} // namespace ostrel
