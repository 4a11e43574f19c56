#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "json/record.h"

namespace ostrel {

/// The payload of the event `update-download-progress`.
struct UpdateDownloadProgress {
    std::uint64_t downloaded = 0;
    /// 0 when no length was announced.
    std::uint64_t total = 0;
    std::uint32_t percent = 0;
    std::string_view phase;
    bool finished = false;
    /// Nothing has failed so far.
    bool ok = false;
    std::string message;
    std::string localPath;
};
JSON_RECORD(UpdateDownloadProgress, JSON_FIELD(downloaded), JSON_FIELD(total), JSON_FIELD(percent),
            JSON_FIELD(phase), JSON_FIELD(finished), JSON_FIELD(ok), JSON_FIELD(message),
            JSON_FIELD(localPath))

UpdateDownloadProgress receiving_progress(std::uint64_t downloaded, std::uint64_t total);

} // namespace ostrel
