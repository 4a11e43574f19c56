#include "base/text.h"

#include <algorithm>
#include <cstddef>

namespace ostrel {
namespace {

/// The length of the well-formed character that starts a non-empty text, or 0.
std::size_t character_length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {
        return 1;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < length ||
        !std::ranges::all_of(text.substr(1, length - 1), is_continuation_byte)) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[1]);
    const bool overlong = (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90);
    const bool surrogate = lead == 0xED && second > 0x9F;
    const bool beyond_unicode = lead == 0xF4 && second > 0x8F;
    return overlong || surrogate || beyond_unicode ? 0 : length;
}

bool is_white_space(std::string_view character) {
    if (character.size() == 1) {
        return character[0] == ' ' || (character[0] >= '\t' && character[0] <= '\r');
    }
    // In UTF-8 a whole character can match only at a character boundary.
    return !character.empty() && character_length(character) == character.size() &&
           kWhiteSpace.find(character) != std::string_view::npos;
}

std::string_view first_character(std::string_view text) {
    return text.substr(0, character_length(text));
}

std::string_view last_character(std::string_view text) {
    std::size_t start = text.size() - 1;
    while (start > 0 && is_continuation_byte(text[start])) {
        --start;
    }
    return text.substr(start);
}

} // namespace

std::string_view trim(std::string_view text) {
    while (!text.empty() && is_white_space(first_character(text))) {
        text.remove_prefix(first_character(text).size());
    }
    while (!text.empty() && is_white_space(last_character(text))) {
        text.remove_suffix(last_character(text).size());
    }
    return text;
}

bool is_digits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool is_valid_utf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = character_length(text);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

std::string ascii_lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (const auto halves = split_once(text, {&separator, 1})) {
        pieces.push_back(halves->first);
        text = halves->second;
    }
    pieces.push_back(text);
    return pieces;
}

std::optional<std::pair<std::string_view, std::string_view>> split_once(
    std::string_view text, std::string_view separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return std::pair(text.substr(0, at), text.substr(at + separator.size()));
}

} // namespace ostrel
