#pragma once

#include <chrono>

#include "base/app_folders.h"
#include "base/event_sink.h"
#include "base/launcher.h"
#include "base/result.h"
#include "lib/dispatch/command_table.h"
#include "portal/view.h"

namespace ostrel {

/// The shell, as the core sees it. These must last until `App::shut_down` has said yes.
struct Desktop {
    EventSink& events;
    PortalView& portal_view;
    Launcher& launcher;
};

/// The whole core, as the shell sees it.
class App {
public:
    explicit App(AppFolders folders);

    /// Opens the store, signs out and builds the shared state. A failure is fatal to the start.
    Result<> setup_app(const Desktop& desktop);

    /// Says whether the name is a command; if so, `respond` is called exactly once.
    bool dispatch_command(const Call& call, const Respond& respond) {
        return commands_.dispatch_command(call, respond);
    }

    /// Signs the agent out, when any window is asked to close. A failure does not stop the close.
    void clear_session_on_close_request();

    /// Asks every job to stop.
    void cancel_jobs();

    /// Cancels the jobs, and says whether all ended within `grace`. While one still runs,
    /// destroying the `App` waits for it.
    bool shut_down(std::chrono::milliseconds grace);

    const StateRegistry& states() const { return states_; }

private:
    StateRegistry states_;
    CommandTable commands_{states_};
};

} // namespace ostrel
