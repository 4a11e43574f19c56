#include "json/write.h"

#include <algorithm>
#include <cmath>

namespace ostrel::json {
namespace {

bool needs_escape(char c) {
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

std::string escape(char c) {
    constexpr std::string_view kCharacters = "\"\\\b\t\n\f\r";
    constexpr std::string_view kLetters = R"("\btnfr)";
    const std::size_t at = kCharacters.find(c);
    return at == std::string_view::npos ? fmt::format("\\u{:04x}", static_cast<int>(c))
                                        : fmt::format("\\{}", kLetters[at]);
}

} // namespace

void Writer::add(std::string_view text) {
    text_ += '"';
    for (;;) {
        const auto plain =
            static_cast<std::size_t>(std::ranges::find_if(text, needs_escape) - text.begin());
        text_ += text.substr(0, plain);
        if (plain == text.size()) {
            break;
        }
        text_ += escape(text[plain]);
        text.remove_prefix(plain + 1);
    }
    text_ += '"';
}

void Writer::add(double number) {
    if (!std::isfinite(number)) {
        text_ += "null";
        return;
    }
    const std::string shortest = fmt::to_string(number);
    text_ += shortest;
    if (shortest.find_first_of(".e") == std::string::npos) {
        text_ += ".0";
    }
}

void Writer::close(char bracket) {
    if (text_.back() == ',') {
        text_.pop_back();
    }
    text_ += bracket;
}

} // namespace ostrel::json
