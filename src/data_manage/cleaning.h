#pragma once

#include <string_view>

#include "base/app_folders.h"
#include "base/event_sink.h"
#include "base/flag.h"
#include "base/guarded.h"
#include "db/clean/clean.h"

namespace ostrel {

/// What the agent types to have everything removed.
inline constexpr std::string_view kConfirmText = "确认清空";

/// Refuses a choice of nothing, and one of everything that is not confirmed.
Result<> check_clean_options(const CleanOptions& options);

struct CleanJob {
    Guarded<LocalDb>& db;
    const AppFolders& folders;
    EventSink& events;
    Flag cancel;
    /// Set by the caller. It is cleared before the last event, upon which the page asks again.
    Flag running;
    CleanOptions options;
};

/// Backs the store up and removes the data owner's chosen rows, reporting `data-clean-progress`.
///
/// The rows go in one transaction, so a cancel, a failure or a kill brings all of them back without
/// writing anything. The store lock is held from the backup to the commit: nobody sees half of it.
void run_data_clean(const CleanJob& job);

} // namespace ostrel
