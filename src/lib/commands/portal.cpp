#include "db/session.h"
#include "db/settings.h"
#include "lib/commands/commands.h"
#include "lib/commands/locked.h"
#include "portal/cookies.h"
#include "portal/embed.h"
#include "portal/probe.h"
#include "portal/signals.h"

namespace ostrel {
namespace {

Result<> open_biz_window(PortalView& view, const AppConfig& config, std::string_view url) {
    return set_biz_embed(view, config, url, 0, 88, 880, 560, true, true);
}

Result<std::string> store_portal_cookies(const PortalAccess& portal, PortalView& view) {
    TRY_ASSIGN(const PortalCookieHeaders cookies, read_portal_cookie_headers(view, portal.config));
    TRY(kv_set(*portal.db.lock(), kBizCookie, cookies.all));
    return cookies.all;
}

BizLoginStatus probe(const PortalAccess& portal, PortalView& view, AppState& state) {
    return probe_biz_login(portal, view, state.shop);
}

} // namespace

void add_portal_commands(CommandTable& table) {
    // All that moves the view runs on the window's thread, and so in the order of the calls: a
    // late "show" can never overtake the "hide" that made room for a dialog.
    const auto url = arg<std::string>("url");
    table.sync("set_biz_embed", url, arg<double>("x"), arg<double>("y"), arg<double>("width"),
               arg<double>("height"), arg<bool>("visible"), arg<std::optional<bool>>("navigate"),
               set_biz_embed);
    table.sync("open_biz_window", url, open_biz_window);
    table.sync("hide_biz_embed", [](PortalView& view) { view.park(); });
    table.sync("navigate_biz_embed", url, navigate_biz_view);
    table.sync("get_biz_embed_url", current_biz_embed_url);

    table.async("poll_biz_page_signals", poll_biz_page_signals);
    table.async("probe_biz_login", probe);
    table.sync("read_biz_cookies", store_portal_cookies);
    table.sync("get_biz_cookie", locked(stored_biz_cookie));
}

} // namespace ostrel
