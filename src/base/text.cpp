#include "base/text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>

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

/// The length of the well-formed character that starts a non-empty text, or 0.
std::size_t character_length(std::string_view text) {
    const Sequence sequence = first_sequence(text);
    return sequence.is_character ? sequence.length : 0;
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

bool is_white_space(std::string_view character) {
    if (character.size() == 1) {
        return character[0] == ' ' || (character[0] >= '\t' && character[0] <= '\r');
    }
    // The last white space is U+3000, which spares the ideographs the search.
    if (character.empty() || static_cast<unsigned char>(character[0]) > 0xE3) {
        return false;
    }
    // In UTF-8 a whole character can match only at a character boundary.
    return character_length(character) == character.size() &&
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

void append_character(std::string& text, char32_t code) {
    constexpr char32_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    text += static_cast<char>(kLeads[following] | code >> (6 * following));
    while (following-- > 0) {
        text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
    }
}

} // namespace

std::string_view trim_start(std::string_view text) {
    while (!text.empty() && is_white_space(first_character(text))) {
        text.remove_prefix(first_character(text).size());
    }
    return text;
}

std::string_view trim(std::string_view text) {
    text = trim_start(text);
    while (!text.empty() && is_white_space(last_character(text))) {
        text.remove_suffix(last_character(text).size());
    }
    return text;
}

bool contains(std::string_view text, std::string_view part) {
    // `find` stops at every byte like the part's first, and a JSON text is full of quotes.
    constexpr std::size_t kWorthATable = 512;
    if (text.size() < kWorthATable) {
        return text.find(part) != std::string_view::npos;
    }
    const std::boyer_moore_horspool_searcher searcher(part.begin(), part.end());
    return std::search(text.begin(), text.end(), searcher) != text.end();
}

bool contains_any(std::string_view text, std::initializer_list<std::string_view> parts) {
    return std::ranges::any_of(parts, [text](auto part) { return contains(text, part); });
}

std::string first_non_empty(std::initializer_list<std::string_view> choices) {
    const auto* const found =
        std::ranges::find_if_not(choices, [](auto choice) { return choice.empty(); });
    return found == choices.end() ? "" : std::string(*found);
}

bool is_digits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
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

std::string ascii_lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::string replace_all(std::string_view text, std::string_view part, std::string_view by) {
    std::string replaced;
    while (const auto halves = split_once(text, part)) {
        replaced.append(halves->first).append(by);
        text = halves->second;
    }
    return replaced.append(text);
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
