#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "db/sql/table.h"
#include "json/record.h"

namespace ostrel {

/// The session with the maker's service. The store holds at most one.
struct ShopSession {
    std::string token;
    std::int32_t shopUserId = 0;
    std::string externalUid;
    std::string empNo;
    std::string displayName;
    bool valid = false;
};
JSON_RECORD(ShopSession, JSON_FIELD(token), JSON_FIELD(shopUserId), JSON_FIELD(externalUid),
            JSON_FIELD(empNo), JSON_FIELD(displayName), JSON_FIELD(valid))

/// Whose session it is: the employee number, else the portal identity, trimmed.
std::string_view owner_of(const ShopSession& session);

/// The settings key of the portal's Cookie header.
inline constexpr std::string_view kBizCookie = "biz_cookie";

TableSpec session_table();

Result<std::optional<ShopSession>> load_shop_session(LocalDb& db);

/// Also makes the session's agent the active owner.
Result<> save_shop_session(LocalDb& db, const ShopSession& session);

/// Signs out: forgets the session, the active owner and the portal cookie.
Result<> clear_session(LocalDb& db);

Result<std::string> stored_biz_cookie(LocalDb& db);

} // namespace ostrel
