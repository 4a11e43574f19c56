#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

// What the two users of the JSON parser share: `parse` and `tokenize`.
namespace ostrel::json {

/// A reason to refuse a text, and how many of its bytes had been read when it showed.
struct SyntaxError {
    std::string reason;
    std::size_t offset = 0;
};

/// Finds what the parser would let pass: nesting beyond `max_depth`, a byte-order mark, and a NUL,
/// which it takes for the end of the text.
std::optional<SyntaxError> screen(std::string_view text, std::size_t max_depth);

/// Words an error of the parser. The result never quotes the text, which may hold customers' data.
SyntaxError describe(const std::exception& error, std::string_view text, std::size_t offset);

/// "{reason} at line 3 column 14"
std::string with_position(std::string_view reason, std::string_view text, std::size_t offset);

} // namespace ostrel::json
