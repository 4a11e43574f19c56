/*
 * Drives the import through the application's commands, as a signed-in user would: a workbook is
 * saved, import_start answers at once with the totals, and a background job reports through
 * "import-progress" events until one says it is finished. The tests wait for that event before
 * they look at the store or the result file. They also cover how a start is refused while another
 * job runs, and that a refusal leaves no trace.
 */
#include <thread>

#include "db/customers/kinds.h"
#include "support/online.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Import : public OnlineTest {
protected:
    Import() {
        sign_in();
        must(call(app, "dict_list"));
    }

    Reply with_path(std::string command, const Path& target) {
        return call(app, std::move(command), Json{{"path", path_text(target)}}.dump());
    }

    /// The last payload of the import that is under way.
    Json wait_for_end() {
        // Takes the events in small lots and looks at the last of each, so earlier progress is
        // thrown away. There is no time limit: call it only after a start that succeeded.
        for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
            const std::vector<Json> payloads = events.take("import-progress");
            if (!payloads.empty() && payloads.back()["finished"]) {
                return payloads.back();
            }
        }
    }

    Json import() {
        must(with_path("import_start", path));
        return wait_for_end();
    }

    /// The events that have been sent once no job runs any more.
    std::vector<Json> all_sent(std::string_view event) {
        // Shutting down waits for running jobs, so no event can arrive after the take. The
        // application is not usable for further commands, which is why this comes last in a test.
        EXPECT_TRUE(app.shut_down(std::chrono::minutes(1)));
        return events.take(event);
    }

    // In the order customers, policies, plans, beneficiaries.
    std::vector<std::int32_t> row_counts() {
        std::vector<std::int32_t> counts;
        for (const CustKind& kind : {kCustomer, kPolicy, kPlan, kBeneficiary}) {
            counts.push_back(must(store()->count(kind.table)));
        }
        return counts;
    }

    const Path path = temp / "客户.xlsx";
};

TEST_F(Import, TheExampleImportsWithItsFourTodosAndThenOnlyUpdates) {
    must(with_path("import_example_save", path));
    must(call(app, "import_cancel")); // is forgotten by the start
    // The answer already has the totals, counted from the workbook, while nothing has been saved
    // yet.
    EXPECT_EQ(must(with_path("import_start", path)),
              R"({"personTotal":10,"policyTotal":10,"planTotal":10,"benTotal":10,"currentKind":"",)"
              R"("currentIndex":0,"currentTotal":0,"currentName":"","okCount":0,"failCount":0,)"
              R"("todoAdded":0,"finished":false,"cancelled":false,"ok":false,"message":"",)"
              R"("resultName":""})");
    Json end = wait_for_end();
    const std::string result_name = end["resultName"];
    // The name is made of the account and the time, so only its start can be compared; it is then
    // erased from the payload.
    EXPECT_THAT(result_name, StartsWith("甲2"));
    end.erase("resultName");
    EXPECT_EQ(end, R"({"personTotal":10,"policyTotal":10,"planTotal":10,"benTotal":10,
        "currentKind":"保单受益人信息","currentIndex":10,"currentTotal":10,"currentName":"陈星",
        "okCount":40,"failCount":0,"todoAdded":4,"finished":true,"cancelled":false,"ok":true,
        "message":"导入完成"})"_json);
    EXPECT_THAT(must(store()->query_column<std::string>(
                    "SELECT concat_ws(' ', classify_code, data_type, data_id) FROM todo_items")),
                testing::UnorderedElementsAre(
                    "phone_incomplete customer 3", "phone_incomplete customer 6",
                    "id_expire_before_export customer 5", "death_beneficiary_legal beneficiary 4"));

    // Overwrites the example at the same path, so the import below reads the result workbook.
    must(with_path("import_result_save", path));
    EXPECT_EQ(must(read_file(path)),
              must(read_file(temp / "data/ostrel/import-results" / result_name)));
    end = import(); // the result is a workbook to import as well
    EXPECT_EQ(end["okCount"], 40);
    EXPECT_EQ(end["todoAdded"], 0);
    EXPECT_THAT(row_counts(), ElementsAre(10, 10, 10, 10));
    // One event with the four new to-dos; the second import added none and sent none.
    EXPECT_THAT(all_sent("todos-updated"), ElementsAre(4));
}

TEST_F(Import, AnExportedWorkbookImports) {
    must(call(app, "collect_start", R"({"pageSize":0,"useMock":false,"cookie":""})"));
    must(call(app, "db_add_all_cache_to_cart"));
    must(with_path("export_order_with_progress", path));

    // Two of the 120 are another one again. Three stand on the sheet of incomplete profiles, which
    // is not imported, so what hangs under them finds no parent.
    EXPECT_EQ(import()["failCount"], 6 + 12 + 9);
    // An incomplete person has 2 policies, 4 plans and 3 beneficiaries, hence 3 * 2 = 6, 3 * 4 =
    // 12 and 3 * 3 = 9 failures. The two repeated persons only update a row, so they lower the
    // first count and nothing below it.
    EXPECT_THAT(row_counts(), ElementsAre(120 - 2 - 3, 240 - 6, 480 - 12, 360 - 9));
}

TEST_F(Import, OneRunsAtATimeAndARefusedOneChangesNothing) {
    const Path copy = temp / "copy.xlsx";
    EXPECT_EQ(failure_of(with_path("import_result_save", copy)), "没有可下载的导入结果");
    must(with_path("import_example_save", path));
    // Declared outside the block so that the store is released before the future is waited for.
    // Inside, its destructor would wait for a thread that itself waits for the store.
    std::future<Reply> first;
    {
        const auto held = store(); // keeps the first from getting past its start
        first = std::async(std::launch::async, [&] { return with_path("import_start", path); });
        // Until the flag is up, the second start could win the race and be the one that runs.
        while (!state<AppState>().import_running_flag.is_set()) {
            std::this_thread::yield();
        }
        EXPECT_EQ(failure_of(with_path("import_start", path)), "已有导入任务正在进行，请稍候");
        // The refused start must not clear a flag that belongs to the first.
        EXPECT_TRUE(state<AppState>().import_running_flag.is_set());
    }
    must(first.get());
    wait_for_end();

    state<AppState>().clean_running_flag.set();
    EXPECT_EQ(failure_of(with_path("import_start", path)), "已有清理任务正在进行");
    state<AppState>().clean_running_flag.clear();
    must(with_path("import_template_save", path));
    // The second attempt shows that the first gave the running flag back; otherwise the message
    // would be that an import is under way.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(failure_of(with_path("import_start", path)), "未在表中读取到可导入的数据");
    }
    // The failed starts have not taken away the result of the last import that ran.
    must(with_path("import_result_save", copy));
    EXPECT_THAT(failure_of(with_path("import_result_save", copy / "b")),
                StartsWith("保存结果失败："));
    // The result is looked up on disk, so a deleted file counts as no result.
    std::filesystem::remove_all(temp / "data/ostrel/import-results");
    EXPECT_EQ(failure_of(with_path("import_result_save", copy)), "没有可下载的导入结果");
    // The events of the import that ran were taken while waiting for its end, so anything left
    // would come from a refused start.
    EXPECT_THAT(all_sent("import-progress"), IsEmpty());
}

} // namespace
} // namespace ostrel
