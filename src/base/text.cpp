#include "base/text.h"

#include <algorithm>
#include <cstddef>
#include <functional>

#include "base/utf8.h"

namespace ostrel {
namespace {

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
