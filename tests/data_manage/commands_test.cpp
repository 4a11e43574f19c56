/*
 * Runs the data commands by name and compares their JSON answers or failure texts. The first test
 * fills tables and folders with known amounts, so that the reported numbers can be traced to the
 * set-up. The second follows a cleaning run from refusal to finish: it parks the worker in the
 * event listener, looks at the state meanwhile, then lets go and waits for the final event.
 */
#include "db/cart.h"
#include "db/customers/save.h"
#include "db/history.h"
#include "db/todos.h"
#include "support/online.h"

namespace ostrel {
namespace {

class DataManage : public OnlineTest {
protected:
    DataManage() : OnlineTest(0) {}

    // The options are pasted in as raw JSON, so they must be a valid object.
    std::string start(std::string_view options) {
        return failure_of(
            call(app, "data_clean_start", fmt::format(R"({{"options":{}}})", options)));
    }
};

TEST_F(DataManage, ReportsTheOwnersRowsAndThePlaces) {
    EXPECT_EQ(result_of("data_manage_info")["ownerUid"], "local");
    sign_in();
    // These five cached customers and the one history entry below make up "collect": 6; copying
    // the cache gives "cart": 5.
    must(save_cache_batch(*store(), "", make_customers("c", 5)));
    must(add_all_cache_to_cart(*store()));
    must(append_collect_history(*store(), {}));
    for (int row = 0; row < 2; ++row) {
        must(upsert_todo(*store(), {}));
        must(upsert_todo(*store(), {}));
        must(upsert_cust_row(*store(), "customer", {.isManual = row == 1}));
    }
    must(store()->execute("UPDATE todo_items SET is_manual = 0 WHERE id = 1"));
    // 3 + 2 = 5 bytes, the size expected for "updates" below: nested files count, and the link to
    // another folder adds nothing.
    temp.write("data/updates/a", "123");
    temp.write("data/updates/below/b", "45");
    std::filesystem::create_directory_symlink(temp / "config", temp / "data/updates/link");
    EXPECT_EQ(result_of("data_manage_info")["ownerName"], "甲");

    result_of("shop_logout");
    const Json info = result_of("data_manage_info");
    EXPECT_EQ(info["ownerUid"], "A");
    EXPECT_EQ(info["ownerName"], "");
    EXPECT_EQ(info["stats"], Json::parse(R"({"todos": 4, "todosManual": 3, "customers": 2,
                                             "customersManual": 1, "collect": 6, "cart": 5})"));
    std::vector<std::string> places;
    for (const Json& place : info["locations"]) {
        places.push_back(fmt::format(
            "{} {} {} {}", place["key"].get<std::string>(),
            path_text(Path(place["path"].get<std::string>()).lexically_relative(temp / "data")),
            place["isFile"].dump(), place["exists"].dump()));
    }
    EXPECT_THAT(places,
                testing::ElementsAre("root ostrel false true", "db ostrel/ostrel.db true true",
                                     "backup ostrel/backup false false",
                                     "import ostrel/import-results false false",
                                     "updates updates false true"));
    EXPECT_EQ(info["locations"][1]["sizeBytes"], file_size(temp / "data/ostrel/ostrel.db"));
    EXPECT_EQ(info["locations"][4]["sizeBytes"], 5);

    EXPECT_EQ(failure_of(call(app, "data_manage_open", R"({"key":"/etc"})")), "未知的数据位置");
    EXPECT_EQ(failure_of(call(app, "data_manage_open", R"({"key":"backup"})")), "该位置尚未生成");
    launcher.outcome = fail("no");
    EXPECT_EQ(failure_of(call(app, "data_manage_open", R"({"key":"updates"})")),
              "打开资源管理器失败：no");
    EXPECT_THAT(launcher.log, testing::ElementsAre("show " + path_text(temp / "data/updates")));
}

TEST_F(DataManage, StartsOneConfirmedCleaningAtATimeAndNoneDuringAnImport) {
    const AppState& flags = state<AppState>();
    // Set first, so that the texts show the order of the checks: confirmation, then selection,
    // then a running import.
    flags.import_running_flag.set();
    EXPECT_EQ(start(R"({"all":true,"confirmText":"确认"})"), "请输入“确认清空”以确认清空所有数据");
    EXPECT_EQ(start(R"({"todosManual":true})"), "请先选择要清理的内容");
    EXPECT_EQ(start(R"({"cart":true})"), "客户资料正在导入，请导入结束后再清理");
    flags.import_running_flag.clear();

    std::promise<void> go_on;
    std::promise<bool> busy_at_the_end;
    // The first event blocks the worker here until go_on is set, which keeps the run alive for the
    // checks below. With a shared future the wait can be repeated at later events, where it
    // returns at once.
    events.listener = [&, held = go_on.get_future().share()](const Json& payload) {
        held.wait();
        if (payload.is_object() && payload["finished"] == true) {
            busy_at_the_end.set_value(flags.clean_running_flag.is_set());
        }
    };
    result_of("data_clean_cancel"); // meant for no run
    EXPECT_EQ(start(R"({"all":true,"confirmText":" 确认清空　"})"), "(no failure)");
    EXPECT_EQ(start(R"({"cart":true})"), "已有清理任务正在进行");
    EXPECT_EQ(result_of("data_manage_info")["running"], true);
    go_on.set_value();
    EXPECT_EQ(events.take_until_finished("data-clean-progress").back()["ok"], true);
    // The flag is already down when the last event is delivered, so a listener can start the next
    // run from there.
    EXPECT_FALSE(busy_at_the_end.get_future().get());

    // With the pool stopped the start fails, and the flag must fall again, or later starts would
    // be refused as already running.
    state<ThreadPool>().stop(Deadline());
    EXPECT_THAT(start(R"({"cart":true})"), testing::StartsWith("启动清理线程失败："));
    EXPECT_FALSE(flags.clean_running_flag.is_set());
}

} // namespace
} // namespace ostrel
