#pragma once

#include <string_view>

namespace ostrel {

inline constexpr std::string_view kProductName = "Ostrel";
inline constexpr std::string_view kIdentifier = "com.ostrel.desktop";

/// The version of the CMake project.
extern const std::string_view kVersion;

} // namespace ostrel
