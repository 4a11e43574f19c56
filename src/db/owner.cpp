#include "db/owner.h"

#include "base/text.h"
#include "db/settings.h"
#include "db/sql/transaction.h"

namespace ostrel {
namespace {

constexpr std::string_view kActiveOwnerUid = "active_owner_uid";
constexpr std::string_view kActiveOwnerName = "active_owner_name";
constexpr std::string_view kLastOwnerUid = "last_owner_uid";
constexpr std::string_view kLastOwnerName = "last_owner_name";

constexpr std::string_view kDataOwnerTables[] = {
    "todo_items", "cust_customers", "cust_policies", "cust_plans", "cust_beneficiaries", "results",
};

Result<> take_over_local_rows(LocalDb& db, std::string_view uid) {
    for (const std::string_view table : kDataOwnerTables) {
        // Only a detail result can collide, and that is replaced by every fetch anyway.
        TRY(db.execute(
            fmt::format("UPDATE OR REPLACE {} SET owner_uid = ? WHERE owner_uid = ?", table),
            {uid, kLocalOwner}));
    }
    return {};
}

} // namespace

Result<std::string> signed_in_owner_uid(LocalDb& db) {
    TRY_ASSIGN(const std::string uid, kv_get_text(db, kActiveOwnerUid));
    return std::string(trim(uid));
}

Result<std::string> signed_in_owner_name(LocalDb& db) {
    TRY_ASSIGN(const std::string uid, signed_in_owner_uid(db));
    TRY_ASSIGN(const std::string name, kv_get_text(db, kActiveOwnerName));
    return std::string(uid.empty() ? "" : trim(name));
}

Result<std::string> require_signed_in_owner(LocalDb& db) {
    TRY_ASSIGN(std::string uid, signed_in_owner_uid(db));
    if (uid.empty()) {
        return fail("请先登录");
    }
    return uid;
}

std::string data_owner_uid(LocalDb& db) {
    for (const std::string_view key : {kActiveOwnerUid, kLastOwnerUid}) {
        if (const std::string uid = kv_get_or_empty(db, key); !is_blank(uid)) {
            return std::string(trim(uid));
        }
    }
    return std::string(kLocalOwner);
}

Result<KnownAgent> known_agent(LocalDb& db) {
    KnownAgent agent;
    TRY_ASSIGN(agent.uid, signed_in_owner_uid(db));
    agent.is_signed_in = !agent.uid.empty();
    if (!agent.is_signed_in) {
        TRY_ASSIGN(agent.uid, kv_get_text(db, kLastOwnerUid));
    }
    TRY_ASSIGN(agent.name, kv_get_text(db, agent.is_signed_in ? kActiveOwnerName : kLastOwnerName));
    agent.uid = std::string(trim(agent.uid));
    agent.name = std::string(trim(agent.name));
    return agent;
}

Result<> set_active_owner(LocalDb& db, std::string_view uid, std::string_view name) {
    uid = trim(uid);
    TRY_ASSIGN(Transaction transaction, Transaction::begin(db));
    TRY(kv_set(db, kActiveOwnerUid, uid));
    TRY(kv_set(db, kActiveOwnerName, trim(name)));
    if (!uid.empty()) {
        TRY(kv_set(db, kLastOwnerUid, uid));
        TRY(kv_set(db, kLastOwnerName, trim(name)));
        TRY(take_over_local_rows(db, uid));
    }
    return transaction.commit();
}

} // namespace ostrel
