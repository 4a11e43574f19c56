#include "data_manage/cleaning.h"
#include "data_manage/locations.h"
#include "data_manage/report.h"
#include "lib/commands/commands.h"
#include "lib/state.h"

// The report on the local data, and its cleaning.
namespace ostrel {
namespace {

Result<DataManageInfo> data_manage_info(AppState& state, const AppFolders& folders) {
    return collect_data_manage_info(state.db, folders, state.clean_running_flag.is_set());
}

Result<> data_manage_open(AppState& state, const AppFolders& folders, Launcher& launcher,
                          const std::string& key) {
    const Path database = state.db.lock()->path();
    return open_data_location(launcher, database, folders, key);
}

Result<> data_clean_start(AppState& state, const AppFolders& folders, EventSink& events,
                          ThreadPool& background, const CleanOptions& options) {
    return start_data_clean({state.db, folders, events, state.clean_cancel_flag,
                             state.clean_running_flag, state.import_running_flag, options},
                            background);
}

} // namespace

void add_data_commands(CommandTable& table) {
    // A cleaning keeps the store for a while. Waiting for it on the window's thread would keep its
    // cancel from being heard.
    table.async("data_manage_info", data_manage_info);
    table.sync("data_manage_open", arg<std::string>("key"), data_manage_open);
    table.sync("data_clean_start", arg<CleanOptions>("options"), data_clean_start);
}

} // namespace ostrel
