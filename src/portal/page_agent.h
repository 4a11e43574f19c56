#pragma once

#include <string>

#include "db/owner.h"
#include "portal/answers.h"

// Whom the page's text may stand for. On a page, a customer's telephone number looks like an
// employee number, and a greeting like a name.
namespace ostrel {

/// What the profile script read off the page.
struct PageProfile {
    std::string name;
    std::string empNo;
    /// Whether the page labels the number as the employee's.
    bool is_labelled = false;
};

/// Only a labelled number may name an agent whom the store does not know. A bare number, or a name
/// alone, may only confirm `known`; and nothing replaces an agent who is signed in.
Result<PortalUser> page_agent(const PageProfile& page, const KnownAgent& known);

} // namespace ostrel
