#include "lib/app.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config/deployment.h"
#include "db/session.h"
#include "db/settings.h"
#include "lib/state.h"
#include "support/calls.h"
#include "support/desktop.h"
#include "support/store.h"

namespace ostrel {
namespace {

class Core : public testing::Test {
protected:
    auto store() { return app.states().find<AppState>()->db.lock(); }

    static void sign_in(LocalDb& db) {
        must(save_shop_session(db, {.token = "t", .empNo = "A", .valid = true}));
        must(kv_set(db, kBizCookie, "session=1"));
    }

    void expect_signed_out() {
        EXPECT_EQ(must(load_shop_session(*store())), std::nullopt);
        EXPECT_EQ(must(call(app, "get_biz_cookie")), R"("")");
        EXPECT_EQ(failure_of(call(app, "db_add_all_cache_to_cart")), "请先登录");
    }

    TempFolder temp;
    RecordedEvents events;
    FakeView view;
    RecordedLaunches launcher;
    App app{temp.app_folders()};
};

TEST_F(Core, ReportsItsSettingsButUpdatesComeFromTheBuildsRoot) {
    temp.write("program/ostrel.ini",
               "[Shop]\nApiBaseUrl=https://api.test/\nH5BaseUrl=https://h5.test\n[Demo]\nEmpNo=42");
    must(app.setup_app({events, view, launcher}));

    must(call(app, "set_use_mock", R"({"value":true})"));
    const Json report = Json::parse(must(call(app, "get_env_config")));
    const std::string root(kDeployment.service_root);
    EXPECT_EQ(report["shopApiBase"], "https://api.test");
    EXPECT_EQ(report["h5BaseUrl"], "https://h5.test");
    EXPECT_EQ(report["updateCheckUrl"], root + "/ostrel/version.json");
    EXPECT_EQ(report["changelogUrl"], root + "/ostrel/versions/changelog.html");
    EXPECT_EQ(report["appDataDir"], path_text(temp / "data/ostrel"));
    EXPECT_EQ(report["demoEmpNo"], "42");
    EXPECT_EQ(report["useMock"], true);
    EXPECT_EQ(report["showLocalDebug"], true);
}

TEST_F(Core, AStartACloseAndALogoutEachSignOut) {
    {
        LocalDb last_run = must(open_store(temp.app_folders()));
        sign_in(last_run);
        must(set_use_mock(last_run, true));
    }
    app.clear_session_on_close_request(); // before the set-up it does nothing
    must(app.setup_app({events, view, launcher}));
    expect_signed_out();
    EXPECT_EQ(must(call(app, "get_use_mock")), "false");

    sign_in(*store());
    EXPECT_EQ(must(call(app, "get_biz_cookie")), R"("session=1")");
    app.clear_session_on_close_request();
    expect_signed_out();

    sign_in(*store());
    must(call(app, "shop_logout"));
    expect_signed_out();
}

TEST_F(Core, EveryFieldOfACustomerFindsItsPlaceInTheCart) {
    must(app.setup_app({events, view, launcher}));
    sign_in(*store());
    must(call(app, "db_save_cache_batch",
              R"({"batch":["b",[[0,"id","name","sex","age","birth","vip","label","type","stage",)"
              R"("married","mobile","life","property","pension","health","app","income","premium",)"
              R"("sum","payload"]]]})"));
    EXPECT_EQ(must(call(app, "db_list_cache")),
              R"([{"id":1,"clientMainId":"id","clientName":"name","clientSex":"sex",)"
              R"("clientAge":"age","clientBirthDay":"birth","vipType":"vip","valueLabel":"label",)"
              R"("clientType":"type","currentCliStage":"stage","mariSts":"married",)"
              R"("clientMobile":"mobile","isBuyLife":"life","isBuyProperty":"property",)"
              R"("isBuyPension":"pension","isBuyHealth":"health","isClientApp":"app",)"
              R"("annIncome":"income","annPrem":"premium","selfBseSum":"sum"}])");

    EXPECT_EQ(must(call(app, "db_add_cache_ids_to_cart", R"({"ids":["id"]})")),
              R"({"requested":1,"accepted":1,"added":1,"updated":0,"total":1})");
    const std::string page = must(call(app, "db_list_cart_page", R"({"offset":0,"limit":5})"));
    EXPECT_EQ(page.substr(page.find(R"("clientName")")),
              R"("clientName":"name","clientSex":"sex","birthday":"birth","age":"age",)"
              R"("phone":"mobile","income":"income","effectiveDate":"","premium":"premium",)"
              R"("coverage":"sum","life":"life","property":"property","pension":"pension",)"
              R"("health":"health","appCustomer":"app","vipLevel":"vip","valueLabel":"label",)"
              R"("clientType":"type","currentCliStage":"stage","mariSts":"married"}],"total":1})");
}

TEST_F(Core, OverlappingCommandsTakeTurnsAtTheStore) {
    must(app.setup_app({events, view, launcher}));
    sign_in(*store());
    must(save_cache_batch(*store(), "", make_customers("c", 200)));

    std::vector<std::future<Reply>> adds;
    for (int index = 0; index < 20; ++index) {
        adds.push_back(
            std::async(std::launch::async, [&] { return call(app, "db_add_all_cache_to_cart"); }));
        must(call(app, "db_append_history", R"({"entry":["t","at","b"]})"));
    }
    int added = 0;
    for (std::future<Reply>& add : adds) {
        added += Json::parse(must(add.get()))["added"].get<int>();
    }
    EXPECT_EQ(added, 200);
}

TEST_F(Core, EachCancelCommandSetsItsOwnFlag) {
    must(app.setup_app({events, view, launcher}));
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
