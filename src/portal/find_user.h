#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app_config/app_config.h"
#include "portal/answers.h"
#include "portal/page.h"
#include "portal/page_agent.h"

namespace ostrel {

struct FoundUser {
    PortalUser user;
    /// With `answer`: the exchange that told, for the HTTP dump.
    std::string url;
    std::string answer;
    /// Set when the page's text told, as against an answer of the portal's: `user` is then only
    /// what it read, and `page_agent` says whom that stands for.
    std::optional<PageProfile> page_text;
};

struct UserSearch {
    Result<FoundUser> found;
    /// The portal answered, and said that nobody is signed in or named nobody; as against giving
    /// no answer that could be read.
    bool is_denied = false;
};

/// Asks who is signed in, in up to three ways: by a request of the page, by one of our own with the
/// page's cookies, and, unless the portal has said no, by reading the page. The failure joins the
/// reasons of all that were tried.
UserSearch find_portal_user(const PortalPage& page, const AppConfig& config,
                            std::string_view cookie);

} // namespace ostrel
