#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/file.h"
#include "base/result.h"

// Bytes travel in strings.
namespace ostrel {

/// From the operating system's generator, fit for keys.
Result<std::string> random_bytes(std::size_t count);

/// A random (version 4) UUID in lower case.
Result<std::string> new_uuid();

std::string sha256(std::string_view bytes);
Result<std::string> sha256_of_file(const Path& path);
std::string hmac_sha256(std::string_view key, std::string_view bytes);

/// Whether the signature over the bytes is that of this key's owner. Fails for an unusable key.
Result<bool> verify_ed25519(std::string_view public_key, std::string_view signature,
                            std::string_view bytes);

std::string to_hex(std::string_view bytes);

} // namespace ostrel
