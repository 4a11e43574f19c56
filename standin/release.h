#pragma once

#include <string_view>

#include "standin/site.h"

namespace ostrel::standin {

inline constexpr const char* kManifestPath = "/ostrel/version.json";
inline constexpr const char* kChangelogPath = "/ostrel/versions/changelog.html";
inline constexpr const char* kInstallerPath = "/ostrel/versions/ostrel-setup.sh";

/// Has the site offer an update: "none", "optional", "forced", or "tampered", which is optional
/// and serves another installer than its manifest describes.
///
/// All that the installer does is to leave `ostrel-setup.sh.ran` beside itself.
void announce(Site& site, std::string_view update);

} // namespace ostrel::standin
