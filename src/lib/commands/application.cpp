#include "app_config/app_config.h"
#include "base/files.h"
#include "base/identity.h"
#include "db/settings.h"
#include "lib/commands/commands.h"
#include "lib/commands/locked.h"
#include "portal/addresses.h"
#include "ui_prefs/ui_prefs.h"

namespace ostrel {
namespace {

struct AppInfo {
    std::string_view name;
    std::string_view version;
    std::string_view stage;
};
JSON_RECORD(AppInfo, JSON_FIELD(name), JSON_FIELD(version), JSON_FIELD(stage))

struct EnvConfig {
    bool useMock = false;
    std::string shopApiBase;
    std::string h5BaseUrl;
    std::string customerServiceUrl;
    std::string updateCheckUrl;
    std::string changelogUrl;
    std::string collectListUrl;
    std::string appDataDir;
    std::string demoExternalUid;
    std::string demoDisplayName;
    std::string demoEmpNo;
    std::string envName;
    bool showLocalDebug = false;
};
JSON_RECORD(EnvConfig, JSON_FIELD(useMock), JSON_FIELD(shopApiBase), JSON_FIELD(h5BaseUrl),
            JSON_FIELD(customerServiceUrl), JSON_FIELD(updateCheckUrl), JSON_FIELD(changelogUrl),
            JSON_FIELD(collectListUrl), JSON_FIELD(appDataDir), JSON_FIELD(demoExternalUid),
            JSON_FIELD(demoDisplayName), JSON_FIELD(demoEmpNo), JSON_FIELD(envName),
            JSON_FIELD(showLocalDebug))

AppInfo get_app_info() {
    return {kProductName, kVersion, "S6"};
}

EnvConfig get_env_config(AppState& state, const AppConfig& config) {
    const auto db = state.db.lock();
    const bool use_mock = use_mock_enabled(*db);
    const DemoIdentity demo = demo_identity(config);
    return {
        .useMock = use_mock,
        .shopApiBase = config.shopApiBase,
        .h5BaseUrl = config.h5BaseUrl,
        .customerServiceUrl = config.customerServiceUrl,
        .updateCheckUrl = update_check_url(),
        .changelogUrl = changelog_url(),
        .collectListUrl = collect_list_url(config),
        .appDataDir = path_text(db->path().parent_path()),
        .demoExternalUid = demo.externalUid,
        .demoDisplayName = demo.displayName,
        .demoEmpNo = demo.empNo,
        .envName = "dev",
        .showLocalDebug = use_mock,
    };
}

} // namespace

void add_application_commands(CommandTable& table) {
    table.sync("ping", [] { return "pong"; });
    table.sync("get_app_info", get_app_info);
    table.sync("get_env_config", get_env_config);
    table.sync("get_use_mock", locked(use_mock_enabled));
    table.sync("set_use_mock", arg<bool>("value"), locked(set_use_mock));
    table.sync("ui_load_fab_cart_pos", ui_load_fab_cart_pos);
    table.sync("ui_save_fab_cart_pos", arg<double>("x"), arg<double>("y"), ui_save_fab_cart_pos);
}

} // namespace ostrel
