#include "app_config/app_config.h"
#include "app_config/deployment.h"
#include "lib/commands/commands.h"
#include "shop/customer_service.h"
#include "update/check.h"
#include "update/download.h"
#include "update/installer.h"

// New versions, and help from the maker.
namespace ostrel {
namespace {

Result<UpdateCheckResult> check_this_build(UpdateState& state) {
    return check_for_update(state,
                            {update_check_url(), changelog_url(), kDeployment.update_platform});
}

} // namespace

void add_update_commands(CommandTable& table) {
    table.async("check_for_update", check_this_build);
    // On the window's thread, so that a cancel cannot overtake the start that it is meant for.
    table.sync("start_update_download", arg<std::string>("url"), arg<std::string>("fileName"),
               start_update_download);
    table.sync("launch_update_installer", arg<std::optional<std::string>>("localPath"),
               launch_installer);
    table.sync("open_customer_service", open_customer_service);
}

} // namespace ostrel
