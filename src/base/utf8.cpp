#include "base/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ostrel {
namespace {

struct Sequence {
    std::size_t length;
    bool is_character;
};

/// The character that starts a non-empty text, or as much of one as there is.
Sequence first_sequence(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0xC2 || lead > 0xF4) {
        return {1, lead < 0x80};
    }
    // The range of the second byte rules out overlong forms, surrogates and what is beyond Unicode.
    const int lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const int highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    const int second = text.size() > 1 ? static_cast<unsigned char>(text[1]) : 0;
    if (second < lowest || second > highest) {
        return {1, false};
    }
    const std::size_t wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    std::size_t length = 2;
    while (length < std::min(wanted, text.size()) && is_continuation_byte(text[length])) {
        ++length;
    }
    return {length, length == wanted};
}

/// How many bytes at the start of the text are well-formed.
std::size_t valid_length(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080'8080'8080'8080;
    std::size_t at = 0;
    while (at < text.size()) {
        std::uint64_t eight_bytes = kHighBits; // most of an answer is ASCII, passed over in strides
        if (text.size() - at >= sizeof eight_bytes) {
            std::memcpy(&eight_bytes, &text[at], sizeof eight_bytes);
        }
        const std::size_t length =
            (eight_bytes & kHighBits) == 0 ? sizeof eight_bytes : character_length(text.substr(at));
        if (length == 0) {
            break;
        }
        at += length;
    }
    return at;
}

void append_character(std::string& text, char32_t code) {
    constexpr char32_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    text += static_cast<char>(kLeads[following] | code >> (6 * following));
    while (following-- > 0) {
        text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
    }
}

} // namespace

std::size_t character_length(std::string_view text) {
    const Sequence sequence = first_sequence(text);
    return sequence.is_character ? sequence.length : 0;
}

bool is_valid_utf8(std::string_view text) {
    return valid_length(text) == text.size();
}

std::string repair_utf8(std::string text) {
    if (is_valid_utf8(text)) {
        return text;
    }
    std::string repaired;
    for (std::string_view rest = text; !rest.empty();) {
        const Sequence sequence = first_sequence(rest);
        repaired += sequence.is_character ? rest.substr(0, sequence.length) : "\uFFFD";
        rest.remove_prefix(sequence.length);
    }
    return repaired;
}

std::size_t character_count(std::string_view text) {
    return text.size() -
           static_cast<std::size_t>(std::ranges::count_if(text, is_continuation_byte));
}

std::string to_utf8(std::u16string_view units) {
    const auto is_high = [](char32_t unit) { return (unit & 0xFC00) == 0xD800; };
    const auto is_low = [](char32_t unit) { return (unit & 0xFC00) == 0xDC00; };
    std::string text;
    for (std::size_t at = 0; at < units.size(); ++at) {
        const char32_t unit = units[at];
        if (is_high(unit) && at + 1 < units.size() && is_low(units[at + 1])) {
            append_character(text, 0x10000 + ((unit & 0x3FF) << 10 | (units[++at] & 0x3FFU)));
        } else {
            append_character(text, is_high(unit) || is_low(unit) ? U'\uFFFD' : unit);
        }
    }
    return text;
}

} // namespace ostrel
