#pragma once

#include <cstdint>
#include <string>

#include "base/result.h"
#include "json/record.h"
#include "portal/view.h"

namespace ostrel {

/// What the script that watches the portal's page has seen.
struct BizPageSignals {
    /// Why the sign-in may have changed. Each hint is delivered once.
    std::string hint;
    /// When the last hint came, delivered or not, in milliseconds since the epoch.
    std::int64_t hintAt = 0;
    std::string href;
};
JSON_RECORD(BizPageSignals, JSON_FIELD(hint), JSON_FIELD(hintAt), JSON_FIELD(href))

Result<BizPageSignals> poll_biz_page_signals(PortalView& view);

} // namespace ostrel
