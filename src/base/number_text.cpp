#include "base/number_text.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "base/text.h"

namespace ostrel {

std::string number_text(double number) {
    if (std::abs(number) < 1e15 && number == std::trunc(number)) {
        return std::to_string(static_cast<std::int64_t>(number));
    }
    std::array<char, 400> buffer{}; // the smallest number has 324 decimals
    const auto print = [&](std::chars_format format) {
        char* const first = buffer.data();
        return std::string(first, std::to_chars(first, first + buffer.size(), number, format).ptr);
    };
    std::string fixed = print(std::chars_format::fixed);
    if (contains(fixed, ".")) {
        return fixed;
    }
    // The fixed form of a large number spells out binary noise, which would pass for digits.
    const std::string scientific = print(std::chars_format::scientific);
    const std::size_t mark = scientific.find('e');
    std::string digits = replace_all(scientific.substr(0, mark), ".", "");
    digits.resize(std::stoul(scientific.substr(mark + 1)) + (number < 0 ? 2 : 1), '0');
    return digits;
}

} // namespace ostrel
