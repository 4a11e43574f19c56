#include "base/version.h"

#include "base/text.h"

namespace ostrel {

std::vector<std::uint64_t> read_version(std::string_view version) {
    std::vector<std::uint64_t> numbers;
    for (const std::string_view part : split(version, '.')) {
        numbers.push_back(parse_number<std::uint64_t>(trim(part)).value_or(0));
    }
    while (!numbers.empty() && numbers.back() == 0) {
        numbers.pop_back();
    }
    return numbers;
}

} // namespace ostrel
