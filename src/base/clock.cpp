#include "base/clock.h"

#include <ctime>

#include <fmt/chrono.h>

namespace ostrel {
namespace {

std::tm local_now() {
    return fmt::localtime(std::time(nullptr));
}

} // namespace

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
