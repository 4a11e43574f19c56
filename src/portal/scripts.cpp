#include "portal/scripts.h"

#include <fmt/format.h>

namespace ostrel {

std::string script_call(std::string_view script,
                        std::initializer_list<std::string_view> arguments) {
    const std::string_view function = script.substr(0, script.rfind(';'));
    return fmt::format("({})({})", function, fmt::join(arguments, ", "));
}

} // namespace ostrel
