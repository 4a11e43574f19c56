#pragma once

#include <string>
#include <string_view>

#include "base/app_folders.h"
#include "base/event_sink.h"
#include "base/thread_pool.h"
#include "update/state.h"

namespace ostrel {

/// A name that cannot lead out of its folder: the last component of `file_name`, else of the
/// address, else a fixed one.
std::string installer_file_name(std::string_view url, std::string_view file_name);

/// Starts a download into the updates folder, which reports `update-download-progress`. The file
/// appears only once it is whole and agrees with the last manifest's digest, if there is one.
Result<> start_update_download(UpdateState& state, const AppFolders& folders, EventSink& events,
                               ThreadPool& background, std::string_view url,
                               std::string_view file_name);

} // namespace ostrel
