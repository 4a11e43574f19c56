#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ostrel {

/// The length of the well-formed character that starts a non-empty text, or 0.
std::size_t character_length(std::string_view text);

bool is_valid_utf8(std::string_view text);

/// Puts U+FFFD in the place of each sequence that is not UTF-8.
std::string repair_utf8(std::string text);

/// True for the second and later bytes of a character.
inline bool is_continuation_byte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t character_count(std::string_view text);

/// Half of a surrogate pair becomes U+FFFD.
std::string to_utf8(std::u16string_view units);

} // namespace ostrel
