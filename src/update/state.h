#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "base/file.h"
#include "base/flag.h"
#include "base/guarded.h"

namespace ostrel {

/// The shared state of the update check and the installer download.
struct UpdateState {
    /// Held for the length of a check, so that checks run one after another.
    std::mutex check_lock;
    /// The SHA-256 that the last manifest gave for this platform's installer, in lower-case
    /// hexadecimal. While it is empty, nothing can be launched.
    Guarded<std::string> installer_digest;
    Guarded<std::optional<Path>> downloaded_installer;
    Flag download_running_flag;
    Flag download_cancel_flag;
};

} // namespace ostrel
