#include "portal/probe.h"

#include "base/text.h"
#include "db/owner.h"
#include "db/settings.h"
#include "portal/addresses.h"
#include "portal/cookies.h"
#include "portal/find_user.h"
#include "portal/page_agent.h"
#include "portal/scripts.h"
#include "shop/session.h"

namespace ostrel {
namespace {

constexpr std::string_view kSignedOut = "未登录";

PortalCookieHeaders cookies_of(PortalView& view, const PortalPage& page, const AppConfig& config) {
    if (Result<PortalCookieHeaders> headers = read_portal_cookie_headers(view, config)) {
        return std::move(*headers);
    }
    const std::string readable = page.eval_biz_script(script_call(kCookieScript)).value_or("");
    return is_blank(readable) ? PortalCookieHeaders() : PortalCookieHeaders{readable, readable};
}

/// Whom the portal named; or, after no answer from it, whom the page's text can vouch for.
Result<PortalUser> settle_user(LocalDb& db, const FoundUser& found) {
    if (!found.page_text) {
        return found.user;
    }
    TRY_ASSIGN(const KnownAgent known, known_agent(db));
    return page_agent(*found.page_text, known);
}

Result<> switch_owner(LocalDb& db, std::string_view owner, std::string_view name) {
    TRY_ASSIGN(const std::string previous, signed_in_owner_uid(db));
    if (!previous.empty() && previous != trim(owner)) {
        TRY(clear_session(db)); // or a failed login to the service would leave the other's session
    }
    return set_active_owner(db, owner, name);
}

} // namespace

BizLoginStatus probe_biz_login(const PortalAccess& portal, PortalView& view,
                               const ShopClient& shop) {
    // The agent may sign out while a request is under way. Its answer must not undo that.
    const auto is_outdated = [&, start = view.generation()] { return view.generation() != start; };

    const PortalPage page(view, portal.config);
    const PortalCookieHeaders cookies = cookies_of(view, page, portal.config);
    const UserSearch search = find_portal_user(page, portal.config, cookies.ams);
    if (is_outdated()) {
        return {.error = std::string(kSignedOut)};
    }
    if (!search.found) {
        if (search.is_denied) {
            (void)kv_set(*portal.db.lock(), kBizCookie, "");
            portal.dump.reset_dump_dir();
        }
        return {.error = search.found.error(), .cookie = cookies.all};
    }

    const FoundUser& found = *search.found;
    PortalUser user;
    std::string owner;
    {
        const auto db = portal.db.lock();
        if (is_outdated()) {
            return {.error = std::string(kSignedOut)};
        }
        Result<PortalUser> settled = settle_user(*db, found);
        if (!settled) {
            return {.error = settled.error(), .cookie = cookies.all};
        }
        user = std::move(*settled);
        owner = user.empNo.empty() ? user.name : user.empNo;
        // The owner first: with the cookie alone, this agent's customers would land among the
        // previous agent's rows.
        if (const Result<> switched = switch_owner(*db, owner, user.name); !switched) {
            return {.error = switched.error(), .cookie = cookies.all};
        }
        if (!cookies.all.empty()) {
            (void)kv_set(*db, kBizCookie, cookies.all);
        }
    }

    portal.dump.start_http_dump_session(user.empNo, found.url, found.answer);

    const Result<ShopSession> session = shop_desktop_login(shop, owner, user.name, user.empNo);
    const auto db = portal.db.lock();
    if (is_outdated()) {
        return {.error = std::string(kSignedOut)};
    }
    const Result<> synced = session ? save_shop_session(*db, *session) : fail(session.error());
    return {
        .loggedIn = true,
        .name = user.name,
        .empNo = user.empNo,
        .roles = user.roles,
        .error = synced ? "" : synced.error(),
        .shopSynced = synced.has_value(),
        .cookie = cookies.all,
    };
}

Result<> sign_out(const PortalAccess& portal, PortalView& view) {
    // The page goes with the cookies: its text alone would be enough to name the agent.
    view.reset(login_page_url(portal.config));
    return clear_session(*portal.db.lock());
}

} // namespace ostrel
