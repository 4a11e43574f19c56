#pragma once

#include <string>
#include <string_view>

#include "base/file.h"

namespace ostrel {

/// The settings, read once at the start and never written.
struct AppConfig {
    std::string shopApiBase;
    std::string h5BaseUrl;
    std::string customerServiceUrl;
    std::string appKey;
    std::string appSecret;
    std::string demoExternalUid;
    std::string demoDisplayName;
    std::string demoEmpNo;
    bool saveHttpDump = false;

    std::string accountOrigin;
    std::string agentOrigin;
    std::string salesOrigin;
    std::string loginOrigin;
    /// The host, or parent domain, that the portal's four origins share.
    std::string portalDomain;
};

/// Reads the settings file in the program's folder. Every problem leaves defaults in place.
AppConfig load_app_config(const Path& program_folder);

/// Trims the text and strips its trailing slashes and backslashes.
std::string normalize_base_url(std::string_view url);

/// Who signs in while the sample-data mode is on.
struct DemoIdentity {
    std::string externalUid;
    std::string displayName;
    std::string empNo;
};

DemoIdentity demo_identity(const AppConfig& config);

// These follow the build's service root alone: no setting moves the source of updates.
std::string update_base_url();
std::string update_check_url();
std::string changelog_url();

} // namespace ostrel
