#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "json/record.h"

namespace ostrel {

struct CleanStep {
    std::string_view key;
    std::string_view label;
    /// "pending", "running" or "done".
    std::string_view state = "pending";
    std::int64_t deleted = 0;
    std::int64_t total = 0;
};
JSON_RECORD(CleanStep, JSON_FIELD(key), JSON_FIELD(label), JSON_FIELD(state), JSON_FIELD(deleted),
            JSON_FIELD(total))

inline constexpr std::string_view kCleanProgressEvent = "data-clean-progress";

/// The payload of that event.
struct DataCleanProgress {
    std::string_view stage;
    std::vector<CleanStep> steps;
    std::string message;
    std::int32_t percent = 0;
    bool canCancel = false;
    /// Rows alone, not files.
    std::int64_t deletedTotal = 0;
    std::string backupPath;
    bool finished = false;
    bool ok = false;
    bool cancelled = false;
    bool clearLogs = false;
    /// At the end, the key of every step, unless the run never came to deleting.
    std::vector<std::string_view> touched;
};
JSON_RECORD(DataCleanProgress, JSON_FIELD(stage), JSON_FIELD(steps), JSON_FIELD(message),
            JSON_FIELD(percent), JSON_FIELD(canCancel), JSON_FIELD(deletedTotal),
            JSON_FIELD(backupPath), JSON_FIELD(finished), JSON_FIELD(ok), JSON_FIELD(cancelled),
            JSON_FIELD(clearLogs), JSON_FIELD(touched))

} // namespace ostrel
