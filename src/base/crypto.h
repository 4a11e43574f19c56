#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/result.h"

// Bytes travel in strings.
namespace ostrel {

/// From the operating system's generator, fit for keys.
Result<std::string> random_bytes(std::size_t count);

/// A random (version 4) UUID in lower case.
Result<std::string> new_uuid();

std::string sha256(std::string_view bytes);
std::string hmac_sha256(std::string_view key, std::string_view bytes);

std::string to_hex(std::string_view bytes);

} // namespace ostrel
