#include "portal/page_agent.h"

namespace ostrel {
namespace {

bool confirms(const PageProfile& page, const KnownAgent& known) {
    if (known.uid.empty()) {
        return false;
    }
    if (!page.empNo.empty() && page.empNo == known.uid) {
        return true;
    }
    // A labelled number that is another's outweighs a name that two agents may share.
    const bool is_known_name = page.name == known.name || page.name == known.uid;
    return !page.is_labelled && !page.name.empty() && is_known_name;
}

} // namespace

Result<PortalUser> page_agent(const PageProfile& page, const KnownAgent& known) {
    if (confirms(page, known)) {
        // The stored name came from the portal; on the page, a customer's name may pass for one.
        return PortalUser{.name = known.name.empty() ? page.name : known.name, .empNo = known.uid};
    }
    if (known.is_signed_in) {
        return fail("页面上的用户与已登录用户不一致");
    }
    if (!page.is_labelled || page.empNo.empty()) {
        return fail("页面上的用户未标明工号");
    }
    return PortalUser{.name = page.name, .empNo = page.empNo};
}

} // namespace ostrel
