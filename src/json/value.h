#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "base/result.h"

namespace ostrel {

/// Any JSON value. Its objects are sorted by key. Include <nlohmann/json.hpp> to look inside.
using Json = nlohmann::json;

namespace json {

/// Copying and writing a value recurse, so deeper text is refused as malformed.
inline constexpr std::size_t kMaxDepth = 128;

/// The one way from text to a `Json`, whatever the text's source.
Result<Json> parse(std::string_view text);

} // namespace json
} // namespace ostrel
