/*
 * Builds unsigned little-endian numbers from a byte string at any offset, so 34 12 gives 0x1234.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Bytes beyond the end read as 0.
namespace ostrel {

inline std::uint16_t u16_at(std::string_view bytes, std::size_t at) {
    const auto byte = [bytes](std::size_t index) {
        // Without the unsigned step a byte of 0xFF would widen to -1 and set the higher bits as
        // well.
        return index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0;
    };
    return static_cast<std::uint16_t>(byte(at) | byte(at + 1) << 8);
}

inline std::uint32_t u32_at(std::string_view bytes, std::size_t at) {
    return u16_at(bytes, at) | std::uint32_t{u16_at(bytes, at + 2)} << 16;
}

} // namespace ostrel
