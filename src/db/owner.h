#pragma once

#include <string>
#include <string_view>

#include "db/sql/local_db.h"

// Whose rows a call works on. The cache, the cart and the history are the signed-in agent's;
// to-dos, profiles and detail results are the data owner's.
namespace ostrel {

/// The data owner until the first agent signs in.
inline constexpr std::string_view kLocalOwner = "local";

/// Empty when nobody is signed in. No row has an empty owner, so a query for it finds nothing.
Result<std::string> signed_in_owner_uid(LocalDb& db);

/// Empty when nobody is signed in.
Result<std::string> signed_in_owner_name(LocalDb& db);

/// Fails when nobody is signed in.
Result<std::string> require_signed_in_owner(LocalDb& db);

/// The signed-in agent, else the last one, else `kLocalOwner`.
std::string data_owner_uid(LocalDb& db);

struct KnownAgent {
    /// Empty when no agent has signed in yet.
    std::string uid;
    std::string name;
    bool is_signed_in = false;
};

/// The agent signed in now, else the one signed in last.
Result<KnownAgent> known_agent(LocalDb& db);

/// Signs the agent in, who also takes over what was made as `kLocalOwner`. An empty `uid` signs
/// out.
Result<> set_active_owner(LocalDb& db, std::string_view uid, std::string_view name);

/// The failure of a save whose row is gone, or is another owner's.
inline Failure no_such_row() {
    return fail("记录不存在或已被删除");
}

} // namespace ostrel
