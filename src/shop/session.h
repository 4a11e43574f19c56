#pragma once

#include <string>
#include <string_view>

#include "db/session.h"
#include "shop/client.h"

namespace ostrel {

/// Exchanges a portal identity for a session, and stores nothing. `emp_no` may be empty.
Result<ShopSession> shop_desktop_login(const ShopClient& shop, std::string_view external_uid,
                                       std::string_view name, std::string_view emp_no);

/// The stored session when it can be used, with its agent made the active owner.
Result<ShopSession> shop_ensure_session(LocalDb& db);

/// The stored session's token; empty when there is none that can be used.
std::string shop_session_token(LocalDb& db);

} // namespace ostrel
