#include "data_manage/cleaning.h"
#include "data_manage/locations.h"
#include "db/owner.h"
#include "lib/commands/commands.h"
#include "lib/state.h"

// The report on the local data, and its cleaning.
namespace ostrel {
namespace {

struct DataManageInfo {
    std::string ownerUid;
    std::string ownerName;
    std::vector<DataLocation> locations;
    DataStats stats;
    bool running = false;
    std::string_view confirmText = kConfirmText;
};
JSON_RECORD(DataManageInfo, JSON_FIELD(ownerUid), JSON_FIELD(ownerName), JSON_FIELD(locations),
            JSON_FIELD(stats), JSON_FIELD(running), JSON_FIELD(confirmText))

Path database_path(AppState& state) {
    return state.db.lock()->path();
}

Result<DataManageInfo> collect_data_manage_info(AppState& state, const AppFolders& folders) {
    DataManageInfo info{.running = state.clean_running_flag.is_set()};
    info.locations = measure_locations(database_path(state), folders);
    const auto db = state.db.lock();
    info.ownerUid = data_owner_uid(*db);
    TRY_ASSIGN(info.ownerName, signed_in_owner_name(*db));
    TRY_ASSIGN(info.stats, count_owner_rows(*db, info.ownerUid));
    return info;
}

Result<> data_manage_open(AppState& state, const AppFolders& folders, Launcher& launcher,
                          const std::string& key) {
    return open_data_location(launcher, database_path(state), folders, key);
}

Result<> start_data_clean(AppState& state, const AppFolders& folders, EventSink& events,
                          ThreadPool& background, const CleanOptions& options) {
    TRY(check_clean_options(options));
    if (state.import_running_flag.is_set()) {
        return fail("客户资料正在导入，请导入结束后再清理");
    }
    if (!state.clean_running_flag.set()) {
        return fail("已有清理任务正在进行");
    }
    state.clean_cancel_flag.clear();
    const CleanJob job{state.db, folders, events, state.clean_cancel_flag, state.clean_running_flag,
                       options};
    if (!background.detach([job] { run_data_clean(job); })) {
        state.clean_running_flag.clear();
        return fail("启动清理线程失败：{}", kNoThread);
    }
    return {};
}

} // namespace

void add_data_commands(CommandTable& table) {
    // A cleaning keeps the store for a while. Waiting for it on the window's thread would keep its
    // cancel from being heard.
    table.async("data_manage_info", collect_data_manage_info);
    table.sync("data_manage_open", arg<std::string>("key"), data_manage_open);
    table.sync("data_clean_start", arg<CleanOptions>("options"), start_data_clean);
}

} // namespace ostrel
