#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "json/record.h"
#include "update/state.h"

namespace ostrel {

struct UpdateCheckResult {
    /// There is a newer version, and an installer of it for this platform.
    bool hasUpdate = false;
    bool forceUpdate = false;
    std::string currentVersion;
    std::string latestVersion;
    std::string downloadUrl;
    std::string fileName;
    std::string changelogUrl;
    std::string platform;
    std::string message;
};
JSON_RECORD(UpdateCheckResult, JSON_FIELD(hasUpdate), JSON_FIELD(forceUpdate),
            JSON_FIELD(currentVersion), JSON_FIELD(latestVersion), JSON_FIELD(downloadUrl),
            JSON_FIELD(fileName), JSON_FIELD(changelogUrl), JSON_FIELD(platform),
            JSON_FIELD(message))

struct UpdateSource {
    std::string manifest_url;
    /// For a manifest that names none.
    std::string changelog_url;
    std::string_view platform;
};

/// Fetches the manifest (see docs/protocols.md), and keeps the digest of its installer.
Result<UpdateCheckResult> check_for_update(UpdateState& state, const UpdateSource& source);

} // namespace ostrel
