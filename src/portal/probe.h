#pragma once

#include <string>

#include "json/record.h"
#include "portal/client.h"
#include "portal/view.h"
#include "shop/client.h"

namespace ostrel {

struct BizLoginStatus {
    bool loggedIn = false;
    std::string name;
    std::string empNo;
    std::string roles;
    /// Why nobody was found, or why the service session could not be made.
    std::string error;
    bool shopSynced = false;
    std::string cookie;
};
JSON_RECORD(BizLoginStatus, JSON_FIELD(loggedIn), JSON_FIELD(name), JSON_FIELD(empNo),
            JSON_FIELD(roles), JSON_FIELD(error), JSON_FIELD(shopSynced), JSON_FIELD(cookie))

/// Finds out who is signed in to the portal in the view. That agent becomes the active owner and
/// gets a service session, and the cookie is stored for the jobs. It waits for the view, and so
/// must not run on the window's thread.
BizLoginStatus probe_biz_login(const PortalAccess& portal, PortalView& view,
                               const ShopClient& shop);

/// Signs out here and in the view, so that the next probe finds nobody. On the window's thread.
Result<> sign_out(const PortalAccess& portal, PortalView& view);

} // namespace ostrel
