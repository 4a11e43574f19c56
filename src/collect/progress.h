#pragma once

#include <cstdint>
#include <string>

#include "json/record.h"

namespace ostrel {

/// The payload of the event `collect-progress`.
struct CollectProgress {
    std::int32_t pageNo = 0;
    std::int32_t totalPages = 0;
    std::int32_t totalResults = 0;
    /// The customers collected so far in this run.
    std::int32_t cachedCount = 0;
    std::string message;
    bool done = false;
    bool cancelled = false;
    bool failed = false;
};
JSON_RECORD(CollectProgress, JSON_FIELD(pageNo), JSON_FIELD(totalPages), JSON_FIELD(totalResults),
            JSON_FIELD(cachedCount), JSON_FIELD(message), JSON_FIELD(done), JSON_FIELD(cancelled),
            JSON_FIELD(failed))

} // namespace ostrel
