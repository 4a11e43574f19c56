#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>

namespace ostrel {

/// Bytes beyond the end read as 0.
template <std::unsigned_integral Number>
Number little_endian(std::string_view bytes, std::size_t at) {
    Number number = 0;
    for (std::size_t index = 0; index < sizeof number && at + index < bytes.size(); ++index) {
        const Number byte = static_cast<unsigned char>(bytes[at + index]);
        number |= static_cast<Number>(byte << (8 * index));
    }
    return number;
}

} // namespace ostrel
