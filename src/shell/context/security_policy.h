#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace ostrel {

/// The bridge runs over Qt's channel and needs no origin, so its entries name a host that can
/// never resolve.
inline constexpr std::string_view kSecurityPolicy =
    "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data: blob: https: http: asset:; font-src 'self' data:; "
    "connect-src 'self' ipc: http://bridge.invalid https://bridge.invalid https:; "
    "worker-src 'self' blob:; frame-src https: http:; object-src 'none'; base-uri 'none'";

/// Gives each nonce placeholder of the page a fresh nonce, adds those and the script hashes to the
/// policy, and makes it the first element of the head: a custom scheme cannot send headers.
Result<std::string> with_policy(std::string html, std::string_view policy,
                                std::string_view script_hashes);

} // namespace ostrel
