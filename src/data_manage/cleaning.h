#pragma once

#include <string_view>

#include "base/app_folders.h"
#include "base/event_sink.h"
#include "base/flag.h"
#include "base/guarded.h"
#include "base/thread_pool.h"
#include "db/clean/clean.h"

namespace ostrel {

/// What the agent types to have everything removed.
inline constexpr std::string_view kConfirmText = "确认清空";

struct CleanJob {
    Guarded<LocalDb>& db;
    const AppFolders& folders;
    EventSink& events;
    Flag cancel;
    Flag running;
    /// Whether an import runs.
    Flag importing;
    CleanOptions options;
};

/// Has `background` back the store up and remove the data owner's chosen rows, reporting
/// `data-clean-progress`. Refuses a choice of nothing, and one of everything that is not confirmed.
///
/// The rows go in one transaction, so a cancel, a failure or a kill brings all of them back without
/// writing anything. The store lock is held from the backup to the commit: nobody sees half of it.
Result<> start_data_clean(const CleanJob& job, ThreadPool& background);

} // namespace ostrel
