#include "standin/release.h"

#include <nlohmann/json.hpp>

#include "app_config/deployment.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/identity.h"
#include "json/value.h"

namespace ostrel::standin {
namespace {

constexpr std::string_view kNewerVersion = "9.0.0";

/// Long enough for a download to report its progress.
constexpr std::size_t kInstallerSize = 1572864;

} // namespace

void announce(Site& site, std::string_view update) {
    require(update == "none" || update == "optional" || update == "forced" || update == "tampered",
            "no such update");
    std::string installer = "#!/bin/sh\n: >\"$0.ran\"\nexit\n";
    installer.resize(kInstallerSize, '\n');

    Json manifest = {{"version", update == "none" ? kVersion : kNewerVersion},
                     {"force", update == "forced"},
                     {"changelogUrl", site.origin() + kChangelogPath}};
    manifest["platforms"][std::string(kDeployment.update_platform)] = {
        {"url", site.origin() + kInstallerPath},
        {"fileName", path_text(Path(kInstallerPath).filename())},
        {"sha256", to_hex(sha256(installer))},
    };
    if (update == "tampered") {
        installer.back() = '#';
    }
    site.serve(kManifestPath, manifest.dump(), kJson);
    site.serve(kInstallerPath, std::move(installer), "application/octet-stream");
}

} // namespace ostrel::standin
