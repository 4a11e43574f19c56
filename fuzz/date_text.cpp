// The normaliser walks a range in a loop. This holds it to the recursive definition of a range.
#include "base/date_text.h"

#include <cstdint>
#include <cstdlib>

#include "base/text.h"

namespace ostrel {
namespace {

std::string by_definition(std::string_view text) {
    for (const char* const separator : {"至", "到", "~", "—"}) {
        if (const auto sides = split_once(trim(text), separator)) {
            const std::string left = by_definition(sides->first);
            const std::string right = by_definition(sides->second);
            if (left.empty() && right.empty()) {
                return std::string(trim(text));
            }
            return left + (left.empty() || right.empty() ? "" : separator) + right;
        }
    }
    return normalize_date_text(text);
}

} // namespace
} // namespace ostrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (ostrel::normalize_date_text(text) != ostrel::by_definition(text)) {
        std::abort();
    }
    return 0;
}
