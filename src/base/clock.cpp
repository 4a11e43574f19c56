#include "base/clock.h"

#include <ctime>

#include <fmt/chrono.h>

namespace ostrel {
namespace {

std::tm local_now() {
    return fmt::localtime(std::time(nullptr));
}

} // namespace

Date local_today() {
    const std::tm now = local_now();
    return std::chrono::year(now.tm_year + 1900) / (now.tm_mon + 1) / now.tm_mday;
}

std::int64_t now_millis() {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count();
}

std::string today_ymd() {
    return fmt::format("{:%Y-%m-%d}", local_now());
}

std::string now_ymd_hms() {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", local_now());
}

std::string now_file_stamp() {
    return fmt::format("{:%Y%m%d-%H%M%S}", local_now());
}

} // namespace ostrel
