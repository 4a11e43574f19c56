#pragma once

#include <exception>
#include <utility>

#include "base/flag.h"
#include "base/thread_pool.h"

namespace ostrel {

/// Starts a job of which only one runs at a time, and says whether there was a thread for it.
///
/// `work` gives the job's last payload. The page's dialog closes only upon that, so it is reported
/// even after an exception; and only once `running` is let go, since the page may start anew at
/// once.
template <class Work, class Report>
bool start_job(ThreadPool& background, Flag::Hold running, Work work, Report report) {
    return background.detach([running = std::move(running), work = std::move(work),
                              report = std::move(report)]() mutable {
        decltype(work()) last;
        try {
            last = work();
        } catch (const std::exception& error) {
            last.finished = true;
            last.message = error.what();
        }
        running.reset();
        report(last);
    });
}

} // namespace ostrel
