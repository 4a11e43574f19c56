#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

// The portal reports its failures, an expired session too, with status 200: only the text tells.
namespace ostrel {

/// Whether the text holds `"key":"value"`, with or without a blank after the colon.
bool holds_member(std::string_view answer, std::string_view key, std::string_view value);

bool says_session_expired(std::string_view answer);

/// Whether an answer of a JSON endpoint holds the code of success.
bool says_success(std::string_view answer);

/// How the user-info endpoint says that nobody is signed in.
bool is_failed_response(std::string_view answer);

struct PortalUser {
    std::string name;
    /// The name, when the portal gives no number.
    std::string empNo;
    std::string roles;
};

/// Searches the text, because the members' place in the answer is not fixed.
Result<PortalUser> parse_portal_user_info(std::string_view answer);

} // namespace ostrel
