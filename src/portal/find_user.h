#pragma once

#include <string>
#include <string_view>

#include "app_config/app_config.h"
#include "portal/answers.h"
#include "portal/page.h"

namespace ostrel {

struct FoundUser {
    PortalUser user;
    /// With `answer`: the exchange that told, for the HTTP dump.
    std::string url;
    std::string answer;
    /// As against an answer of the portal's.
    bool is_from_page_text = false;
};

/// Asks who is signed in, in up to three ways: by a request of the page, by one of our own with the
/// page's cookies, and by reading the page. The failure joins the reasons of all that were tried.
Result<FoundUser> find_portal_user(const PortalPage& page, const AppConfig& config,
                                   std::string_view cookie);

} // namespace ostrel
