#include "lib/app.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config/deployment.h"
#include "lib/state.h"
#include "support/calls.h"
#include "support/results.h"
#include "support/temp_folder.h"

namespace ostrel {
namespace {

class Core : public testing::Test {
protected:
    TempFolder temp;
    App app{temp.app_folders()};
};

TEST_F(Core, ReportsItsSettingsButUpdatesComeFromTheBuildsRoot) {
    temp.write("program/ostrel.ini",
               "[Shop]\nApiBaseUrl=https://api.test/\nH5BaseUrl=https://h5.test\n[Demo]\nEmpNo=42");
    must(app.setup_app());

    const Json report = Json::parse(must(call(app, "get_env_config")));
    const std::string root(kDeployment.service_root);
    EXPECT_EQ(report["shopApiBase"], "https://api.test");
    EXPECT_EQ(report["h5BaseUrl"], "https://h5.test");
    EXPECT_EQ(report["updateCheckUrl"], root + "/ostrel/version.json");
    EXPECT_EQ(report["changelogUrl"], root + "/ostrel/versions/changelog.html");
    EXPECT_EQ(report["appDataDir"], path_text(temp / "data/ostrel"));
    EXPECT_EQ(report["demoEmpNo"], "42");
}

TEST_F(Core, EachCancelCommandSetsItsOwnFlag) {
    must(app.setup_app());
    const AppState& state = *app.states().find<AppState>();
    const std::pair<const char*, Flag> cases[] = {
        {"cancel_collect", state.collect_cancel_flag},
        {"cancel_export", state.export_cancel_flag},
        {"import_cancel", state.import_cancel_flag},
        {"data_clean_cancel", state.clean_cancel_flag},
        {"cancel_update_download", app.states().find<UpdateState>()->download_cancel_flag},
    };
    for (const auto& [command, flag] : cases) {
        EXPECT_FALSE(flag.is_set()) << command;
        EXPECT_EQ(must(call(app, command)), "null");
        EXPECT_TRUE(flag.is_set()) << command;
        flag.clear();
    }

    EXPECT_TRUE(app.shut_down(std::chrono::seconds(60)));
    for (const auto& [command, flag] : cases) {
        EXPECT_TRUE(flag.is_set()) << command;
    }
}

} // namespace
} // namespace ostrel
