#pragma once

#include <string>

#include "app_config/app_config.h"
#include "base/result.h"
#include "portal/view.h"

namespace ostrel {

/// Values of the Cookie header, one pair per name. No other site's cookie is in them.
struct PortalCookieHeaders {
    std::string all;
    /// Those of the account and the agent origin; all, when these have none.
    std::string ams;
};

Result<PortalCookieHeaders> read_portal_cookie_headers(PortalView& view, const AppConfig& config);

} // namespace ostrel
