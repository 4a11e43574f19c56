#include "sheet/escape.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include <fmt/format.h>

#include "base/text.h"
#include "base/utf8.h"

namespace ostrel {
namespace {

constexpr std::size_t kEscapeLength = 7;

bool looks_escaped(std::string_view text) {
    const auto is_hex = [](unsigned char c) { return std::isxdigit(c) != 0; };
    return text.size() >= kEscapeLength && text.starts_with("_x") && text[6] == '_' &&
           std::ranges::all_of(text.substr(2, 4), is_hex);
}

} // namespace

std::string escape_cell_text(std::string text) {
    text = repair_utf8(std::move(text));
    if (std::ranges::none_of(text, [](char c) { return c == '\0' || c == '_' || c == '\xBF'; })) {
        return text;
    }
    std::string safe;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\0' || looks_escaped(std::string_view(text).substr(at))) {
            safe += fmt::format("_x{:04X}_", static_cast<int>(text[at]));
        } else {
            safe += text[at];
        }
    }
    return replace_all(replace_all(safe, "\uFFFE", "_xFFFE_"), "\uFFFF", "_xFFFF_");
}

void unescape_cell_text(std::string& text) {
    if (text.find("_x") == std::string::npos) {
        return;
    }
    std::string plain;
    for (std::string_view rest = text; !rest.empty();) {
        std::u16string units; // two may be one character
        for (; looks_escaped(rest); rest.remove_prefix(kEscapeLength)) {
            units += static_cast<char16_t>(std::stoi(std::string(rest.substr(2, 4)), nullptr, 16));
        }
        const std::string_view literal = rest.substr(0, rest.find('_', 1));
        plain.append(to_utf8(units)).append(literal);
        rest.remove_prefix(literal.size());
    }
    text = std::move(plain);
}

} // namespace ostrel
