#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/app_folders.h"
#include "base/launcher.h"
#include "update/state.h"

namespace ostrel {

/// Fails unless the file has this SHA-256, given in lower-case hexadecimal.
Result<> check_digest(const Path& file, std::string_view digest);

/// Starts the given installer, or else the one downloaded last, and has the program end. It starts
/// only a file in the updates folder that has the digest which the last manifest gave.
Result<> launch_installer(UpdateState& state, const AppFolders& folders, Launcher& launcher,
                          const std::optional<std::string>& local_path);

} // namespace ostrel
