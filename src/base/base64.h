#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace ostrel {

/// The standard alphabet, in the one spelling that an encoder gives: padded, without white space.
Result<std::string> decode_base64(std::string_view text);

} // namespace ostrel
