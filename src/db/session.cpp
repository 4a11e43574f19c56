#include "db/session.h"

#include "base/text.h"
#include "db/owner.h"
#include "db/settings.h"
#include "db/sql/columns.h"

namespace ostrel {
namespace {

const Columns<ShopSession> kColumns = {
    {"token", &ShopSession::token},
    {"shop_user_id", &ShopSession::shopUserId},
    {"external_uid", &ShopSession::externalUid},
    {"emp_no", &ShopSession::empNo},
    {"display_name", &ShopSession::displayName},
    {"valid", &ShopSession::valid},
};

} // namespace

std::string_view owner_of(const ShopSession& session) {
    return trim(is_blank(session.empNo) ? session.externalUid : session.empNo);
}

TableSpec session_table() {
    return {"shop_session",
            concat({{"id", "INTEGER PRIMARY KEY CHECK (id = 1)"}}, kColumns.specs())};
}

Result<std::optional<ShopSession>> load_shop_session(LocalDb& db) {
    const auto sql =
        fmt::format("SELECT {} FROM shop_session WHERE id = 1", join_names(kColumns.names()));
    TRY_ASSIGN(const auto sessions, db.query(sql, {}, [](Row& row) { return kColumns.read(row); }));
    return sessions.empty() ? std::nullopt : std::optional(sessions.front());
}

Result<> save_shop_session(LocalDb& db, const ShopSession& session) {
    // The owner first: one agent's session must never be stored while another's rows are open.
    if (const std::string_view uid = owner_of(session); !uid.empty()) {
        TRY(set_active_owner(db, uid, session.displayName));
    }
    TRY(db.execute("REPLACE INTO " + insert_target("shop_session", kColumns.names({"id"})),
                   kColumns.values(session, {1})));
    return {};
}

Result<> clear_session(LocalDb& db) {
    TRY(db.execute("DELETE FROM shop_session WHERE id = 1"));
    TRY(set_active_owner(db, "", ""));
    (void)kv_set(db, kBizCookie, ""); // signed out all the same; the next start tries again
    return {};
}

Result<std::string> stored_biz_cookie(LocalDb& db) {
    return kv_get_text(db, kBizCookie);
}

} // namespace ostrel
