#pragma once

#include "base/event_sink.h"
#include "base/thread_pool.h"
#include "import/run.h"

namespace ostrel {

/// What an import shares with the rest of the program, all of which outlasts it.
struct ImportJob {
    Guarded<LocalDb>& db;
    EventSink& events;
    Flag cancel;
    Flag running;
    /// Whether a cleaning runs.
    Flag cleaning;
    /// Empty from the start of an import until it has written its result.
    Guarded<Path>& last_result;
};

/// Reads the workbook, leaves the saving to `background` and gives the totals. One import runs at a
/// time. It ends with an `import-progress` that is `finished`, which may overtake this answer.
Result<ImportProgress> start_import(const ImportJob& job, ThreadPool& background, const Path& path);

Result<> save_last_import_result(Guarded<Path>& last_result, const Path& path);

} // namespace ostrel
