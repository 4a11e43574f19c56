#include "lib/app.h"

#include "app_config/app_config.h"
#include "app_config/deployment.h"
#include "db/open.h"
#include "db/session.h"
#include "dict_sync/dict_sync.h"
#include "http_dump/http_dump.h"
#include "lib/commands/commands.h"
#include "lib/state.h"
#include "portal/probe.h"
#include "todo_engine/active_pack.h"
#include "todo_rules/worker/todo_worker.h"

namespace ostrel {
namespace {

constexpr std::size_t kBackgroundThreads = 64;

} // namespace

App::App(AppFolders folders) {
    states_.manage<AppFolders>(std::move(folders));
    add_application_commands(commands_);
    add_cache_commands(commands_);
    add_cancel_commands(commands_);
    add_cart_commands(commands_);
    add_collect_commands(commands_);
    add_customer_commands(commands_);
    add_data_commands(commands_);
    add_dict_commands(commands_);
    add_import_commands(commands_);
    add_portal_commands(commands_);
    add_result_commands(commands_);
    add_session_commands(commands_);
    add_todo_commands(commands_);
    add_update_commands(commands_);
}

Result<> App::setup_app(const Desktop& desktop) {
    const AppFolders& folders = *states_.find<AppFolders>();
    TRY_ASSIGN(LocalDb db, open_store(folders));
    (void)clear_session(db); // every start begins signed out

    const AppConfig& config = states_.manage<AppConfig>(load_app_config(folders.program));
    states_.borrow(desktop.events);
    states_.borrow(desktop.portal_view);
    states_.borrow(desktop.launcher);
    auto& dump = states_.manage<HttpDump>(config.saveHttpDump, folders.program);
    states_.manage<UpdateState>();
    auto& state = states_.manage<AppState>(build_shop_http_client(config), std::move(db));
    const auto& portal = states_.manage<PortalAccess>(PortalAccess{config, state.db, dump});
    states_.manage<DictSync>(portal, state.shop, desktop.events);
    states_.manage<TodoWorker>(state.db, desktop.events, discard_log);
    auto& rules = states_.manage<ActivePack>(
        PackSources{update_base_url(), folders.data, std::string(kDeployment.rule_pack_key)},
        discard_log);

    // For work that nobody waits for. Last, so that it ends before what it works on.
    rules.refresh_rule_pack_now(states_.manage<ThreadPool>(kBackgroundThreads));
    return {};
}

void App::clear_session_on_close_request() {
    if (const auto* const portal = states_.find<PortalAccess>()) {
        (void)sign_out(*portal, *states_.find<PortalView>());
    }
}

void App::cancel_jobs() {
    if (const auto* const state = states_.find<AppState>()) {
        state->collect_cancel_flag.set();
        state->export_cancel_flag.set();
        state->import_cancel_flag.set();
        state->clean_cancel_flag.set();
    }
    if (const auto* const update = states_.find<UpdateState>()) {
        update->download_cancel_flag.set();
    }
}

bool App::shut_down(std::chrono::milliseconds grace) {
    cancel_jobs();
    const auto deadline = std::chrono::steady_clock::now() + grace;
    auto* const background = states_.find<ThreadPool>();
    const bool commands_ended = commands_.stop(deadline);
    return (background == nullptr || background->stop(deadline)) && commands_ended;
}

} // namespace ostrel
