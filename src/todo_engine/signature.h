#pragma once

#include <string_view>

#include "base/result.h"

namespace ostrel {

/// Proves that the maker signed these very bytes. The Ed25519 key and signature are in base64.
Result<> verify_rule_pack_signature(std::string_view bytes, std::string_view signature_text,
                                    std::string_view public_key_text);

} // namespace ostrel
