#include "shop/session.h"

#include "lib/commands/commands.h"
#include "lib/commands/locked.h"
#include "portal/probe.h"

namespace ostrel {
namespace {

Result<ShopSession> shop_login(AppState& state, HttpDump& dump, std::string_view external_uid,
                               std::string_view name, std::string_view emp_no) {
    TRY_ASSIGN(ShopSession session, shop_desktop_login(state.shop, external_uid, name, emp_no));
    TRY(save_shop_session(*state.db.lock(), session));
    dump.set_dump_emp_no(owner_of(session));
    return session;
}

Result<ShopSession> shop_demo_login(AppState& state, HttpDump& dump, const AppConfig& config) {
    const DemoIdentity demo = demo_identity(config);
    return shop_login(state, dump, demo.externalUid, demo.displayName, demo.empNo);
}

} // namespace

void add_session_commands(CommandTable& table) {
    table.async("shop_login", arg<std::string>("externalUid"), arg<std::string>("name"),
                arg<std::string>("empNo"), shop_login);
    table.async("shop_demo_login", shop_demo_login);
    table.async("shop_ensure_session", locked(shop_ensure_session));
    table.sync("shop_logout", sign_out);
}

} // namespace ostrel
