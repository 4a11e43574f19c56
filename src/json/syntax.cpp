#include "json/syntax.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text.h"

namespace ostrel::json {
namespace {

bool ends_in_trailing_comma(std::string_view read) {
    if (!read.ends_with(']') && !read.ends_with('}')) {
        return false;
    }
    return trim(read.substr(0, read.size() - 1)).ends_with(',');
}

} // namespace

std::optional<SyntaxError> screen(std::string_view text, std::size_t max_depth) {
    if (text.starts_with("\uFEFF")) {
        return SyntaxError{"expected value", 1};
    }
    std::size_t depth = 0;
    bool in_string = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            in_string = !in_string;
        } else if (in_string) {
            at += c == '\\' ? 1 : 0;
        } else if (c == '\0') {
            return SyntaxError{"unexpected NUL character", at + 1};
        } else if ((c == '[' || c == '{') && ++depth > max_depth) {
            return SyntaxError{"recursion limit exceeded", at + 1};
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

SyntaxError describe(const std::exception& error, std::string_view text, std::size_t offset) {
    // "[json.exception…] parse error at …: syntax error … - {reason}; last read: '…'; expected …"
    const std::string_view message = error.what();
    if (message.ends_with("; expected end of input")) {
        return {"trailing characters", offset};
    }
    const auto sides = split_once(message, " - ");
    if (!sides) {
        return {"number out of range", offset};
    }
    if (offset <= text.size() && ends_in_trailing_comma(text.substr(0, offset))) {
        return {"trailing comma", offset};
    }
    return {std::string(sides->second.substr(0, sides->second.find("; last read"))), offset};
}

std::string with_position(std::string_view reason, std::string_view text, std::size_t offset) {
    const std::string_view read = text.substr(0, offset);
    const std::size_t line_start = read.rfind('\n') + 1; // npos + 1 is 0
    return fmt::format("{} at line {} column {}", reason, std::ranges::count(read, '\n') + 1,
                       read.size() - line_start);
}

} // namespace ostrel::json
