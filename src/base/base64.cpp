#include "base/base64.h"

namespace ostrel {

Result<std::string> decode_base64(std::string_view text) {
    constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (text.size() % 4 != 0) {
        return fail("invalid length or padding");
    }
    text.remove_suffix(text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0);

    std::string bytes;
    std::size_t bits = 0;
    int bit_count = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t value = kAlphabet.find(text[at]);
        if (value == std::string_view::npos) {
            return fail("invalid symbol at offset {}", at);
        }
        bits = bits << 6 | value;
        if (bit_count += 6; bit_count >= 8) {
            bit_count -= 8;
            bytes += static_cast<char>(bits >> bit_count);
            bits &= (1U << bit_count) - 1;
        }
    }
    if (bits != 0) {
        return fail("invalid last symbol");
    }
    return bytes;
}

} // namespace ostrel
