#pragma once

#include <string>

namespace ostrel {

/// The shortest digits that read back as this finite number, never with an exponent.
std::string number_text(double number);

} // namespace ostrel
