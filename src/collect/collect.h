#pragma once

#include <cstdint>
#include <string>

#include "base/event_sink.h"
#include "base/flag.h"
#include "portal/client.h"

namespace ostrel {

/// Pages through the agent's customer list, or the sample list in the sample-data mode, and sends
/// `collect-progress` after each page. The cache is replaced at the very end, so a run that fails
/// or is cancelled changes nothing. An empty `cookie` stands for the stored one.
Result<> collect_customer_list(const PortalAccess& portal, EventSink& events, const Flag& cancel,
                               std::int32_t page_size, std::string cookie);

} // namespace ostrel
