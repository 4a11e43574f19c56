#pragma once

#include <string>
#include <vector>

#include "json/value.h"
#include "portal/client.h"

namespace ostrel {

/// The identities of the customers that the portal's own filter matches. Stores nothing.
Result<std::vector<std::string>> crm_filter_client_ids(const PortalAccess& portal,
                                                       const Json& condition, const Json& searches);

} // namespace ostrel
