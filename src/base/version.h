#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ostrel {

/// The numbers of a dotted version, fit for comparing: "1.10" is greater than "1.9", and "1.0"
/// equals "1". A part that is no number counts as 0.
std::vector<std::uint64_t> read_version(std::string_view version);

} // namespace ostrel
