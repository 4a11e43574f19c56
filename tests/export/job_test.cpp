#include <set>

#include <sqlite3.h>

#include "base/text.h"
#include "db/results.h"
#include "support/online.h"
#include "support/workbook.h"

namespace ostrel {
namespace {

using standin::after;
using standin::answer_with;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

const std::string kDetail = "queryClientDetail.dhtml";
const std::string kPolicyList = "queryClientPolInfoList.dhtml";
const std::string kPolicy = "policyDetailInfo.dhtml";

/// With three customers in the cart, who have two policies each.
class Export : public OnlineTest {
protected:
    Export() : OnlineTest(3) {
        sign_in();
        // The order matters: collecting needs the session and fills the cache, from which the cart
        // is then filled.
        must(call(app, "collect_start", R"({"pageSize":0,"useMock":false,"cookie":""})"));
        must(call(app, "db_add_all_cache_to_cart"));
    }

    Reply run() { return call(app, job.command, job.payload); }

    /// Each event as "kind done/total ok+failed totals".
    std::vector<std::string> progress() {
        std::vector<std::string> lines;
        for (const Json& event : events.take("export-progress")) {
            const Json& stats = event["stats"];
            lines.push_back(fmt::format("{} {}/{} {}+{} {}", event["kind"].dump(),
                                        event["done"].dump(), event["total"].dump(),
                                        event["okCount"].dump(), event["failCount"].dump(),
                                        Json{stats["personTotal"], stats["policyTotal"],
                                             stats["planTotal"], stats["benTotal"]}
                                            .dump()));
            // Only this loop sets the field, so a test has to call progress() before it looks at
            // the last event.
            last = event;
        }
        return lines;
    }

    std::vector<DetailResult> stored() {
        std::vector<DetailResult> rows = must(list_detail_results(*store(), std::nullopt));
        // The listing is ordered by save and fetch; sorting by customer lets expectations name the
        // first, second and third customer.
        std::ranges::sort(rows, {}, &DetailResult::clientMainId);
        return rows;
    }

    // Must stay above the job, whose initialiser already uses it: members are initialised in the
    // order of declaration.
    const Path path = temp / "out.xlsx";
    const Call job{"export_order_with_progress", Json{{"path", path_text(path)}}.dump()};
    Json last;
};

TEST_F(Export, FetchesOneAfterAnotherOnOneConnectionAndReportsEachStep) {
    std::vector<std::string> bodies;
    std::set<int> ports;
    // Listens to the portal's requests without answering them. A new connection would come from
    // another port, so a single port in the set means that the connection was kept.
    standins.faults.intercept(".dhtml", [&](const auto& request, auto& /*response*/) {
        bodies.push_back(request.body);
        ports.insert(request.remote_port);
        return false;
    });
    must(call(app, "cancel_export")); // from before the start, and so forgotten
    const Json result = Json::parse(must(run()));

    // Three customers with a detail and a policy list each make 6 requests, and their six policies
    // make 6 more.
    ASSERT_THAT(bodies, SizeIs(12));
    EXPECT_EQ(bodies[0], R"({"clientMainId":"CM0000000001"})");
    EXPECT_EQ(bodies[1], R"({"clientMainId":"CM0000000001","queryType":"101"})");
    EXPECT_EQ(bodies[11], R"({"polNoList":["P990000000000302"]})");
    EXPECT_THAT(ports, SizeIs(1));

    std::vector<std::string> steps = progress();
    ASSERT_THAT(steps, SizeIs(22));
    // There is one event at the start of a fetching stage and two per item: 1 + 2 x 3 for the
    // customers, 1 + 2 x 6 for the policies, and 2 for writing and finishing, 22 together. Nine
    // from the middle of the policies are left out, so 13 remain to compare.
    steps.erase(steps.begin() + 10, steps.begin() + 19);
    EXPECT_THAT(steps, ElementsAre("0 0/3 0+0 [3,null,null,null]", "0 0/3 0+0 [3,null,null,null]",
                                   "0 1/3 1+0 [3,null,null,null]", "0 1/3 1+0 [3,null,null,null]",
                                   "0 2/3 2+0 [3,null,null,null]", "0 2/3 2+0 [3,null,null,null]",
                                   "0 3/3 3+0 [3,null,null,null]", "1 0/6 0+0 [3,6,null,null]",
                                   "1 0/6 0+0 [3,6,null,null]", "1 1/6 1+0 [3,6,null,null]",
                                   "1 6/6 6+0 [3,6,null,null]", "2 3/3 3+0 [3,6,12,9]",
                                   "0 3/3 3+0 [3,6,12,9]"));
    // The command returns the same object that it sent as its last event.
    EXPECT_EQ(result, last);
    EXPECT_EQ(Json({result["phase"], result["finished"], result["ok"], result["savePath"]}),
              Json({"导出完成", true, true, path_text(path)}));
    EXPECT_THAT(
        result["message"].get<std::string>(),
        testing::MatchesRegex("待办 1 条（规则 v1.0.0，.*）\n保单明细：成功 6 份，失败 0 份"));

    std::vector<std::size_t> row_counts;
    for (const ReadSheet& sheet : read_workbook(path)) {
        // The header is not counted. The summary has no header in its first row, so its 8 stand
        // for 9 rows: title, run, rules, header, three customers, a blank and the note.
        row_counts.push_back(sheet.rows.size() - 1);
    }
    EXPECT_THAT(row_counts, ElementsAre(1, 3, 6, 12, 9, 1, 8));
}

TEST_F(Export, ARequestThatFailsIsNotedAndStopsNothing) {
    std::string refusal;
    // Each character takes three bytes in UTF-8, so the text has 300 bytes. The stored error keeps
    // 240 of them, which is 80 whole characters.
    for (int count = 0; count < 100; ++count) {
        refusal += "错";
    }
    // The first detail passes and later ones fail; lists fail from the third and policies from the
    // fourth. So customer 1 is complete, customer 2 has only its policies, and customer 3 has
    // nothing.
    standins.faults.intercept(kDetail, after(1, answer_with(500)));
    standins.faults.intercept(kPolicyList, after(2, answer_with(200, refusal)));
    // An unquoted 0000 is no valid JSON number, so the answer cannot be parsed and its text ends
    // up in the error.
    standins.faults.intercept(kPolicy, after(3, answer_with(200, R"({"returnCode":0000})")));
    must(run());

    EXPECT_THAT(each(stored(), &DetailResult::fetchStatus), ElementsAre("ok", "partial", "fail"));
    EXPECT_THAT(each(stored(), &DetailResult::fetchError),
                ElementsAre("", "HTTP 500", "HTTP 500; 保单接口失败: " + refusal.substr(0, 240)));
    // The partial customer counts among the 2 that succeeded. Four policies were listed, and the
    // three that were fetched give 6 plans and 4 beneficiaries.
    EXPECT_EQ(progress().back(), "0 3/3 2+1 [3,4,6,4]");
    EXPECT_THAT(last["message"].get<std::string>(),
                testing::EndsWith("成功 3 份，失败 1 份（失败保单已列入「导出汇总」）"));
    EXPECT_EQ(read_workbook(path).back().rows.back(),
              R"(1|P990000000000202|失败|险种接口失败: {"returnCode":0000})");
}

TEST_F(Export, ASessionThatExpiresMidwayFailsTheRestAndStillGivesAWorkbook) {
    must(interrupt(job, kDetail, 1, [&] { standins.portal.expire_sessions(); }));
    // The first customer was complete before the session ended. Its two policies are known, but
    // fetching them fails as well, hence no plans and no beneficiaries.
    EXPECT_EQ(progress().back(), "0 3/3 1+2 [3,2,0,0]");
    EXPECT_THAT(stored().back().fetchError, StartsWith(R"(详情接口失败: {"isLogin":"timeout")"));
    EXPECT_THAT(read_workbook(path)[1].rows, SizeIs(2));
}

TEST_F(Export, WithoutPoliciesTheirStageIsSkipped) {
    // The answer reports success but lists no policies, and holds a byte that is not valid UTF-8.
    // It is stored with the replacement character in that place.
    standins.faults.intercept(kPolicyList,
                              answer_with(200, "{\"returnCode\": \"0000\",\"a\":\"\xFF\"}"));
    must(run());
    const std::vector<Json> all = events.take("export-progress");
    // Event 7 follows the start and two events for each of the three customers; it takes the place
    // of the whole policy stage.
    EXPECT_EQ(all.at(7)["message"], "无保单可拉取险种");
    EXPECT_THAT(all.at(9)["message"].get<std::string>(), testing::EndsWith("）"));
    EXPECT_THAT(stored().front().polJson, testing::HasSubstr("\uFFFD"));
}

TEST_F(Export, ACancelEndsItBeforeTheNextItemUnlessOnlyTheWorkbookIsLeft) {
    const auto cancel_during = [&](const std::string& route, int earlier_requests) {
        // The cancellation arrives while a request is under way. That item is still finished and
        // counted, and the run stops before the next one.
        const Json result = Json::parse(must(
            interrupt(job, route, earlier_requests, [&] { must(call(app, "cancel_export")); })));
        const std::string step = progress().back();
        EXPECT_EQ(result, last);
        return fmt::format("{} {}", step,
                           Json{last["phase"], last["cancelled"], last["ok"]}.dump());
    };
    EXPECT_EQ(cancel_during(kDetail, 1),
              R"(0 2/3 2+0 [3,null,null,null] ["已取消导出",true,false])");
    // Results are saved once the customers' stage is complete, so a cancellation within it leaves
    // nothing behind.
    EXPECT_THAT(stored(), IsEmpty());

    EXPECT_EQ(cancel_during(kPolicy, 3), R"(1 4/6 4+0 [3,6,null,null] ["已取消导出",true,false])");
    // During the fourth policy the customers are already saved and stay so, although no workbook
    // is written.
    EXPECT_THAT(stored(), SizeIs(3));
    EXPECT_FALSE(std::filesystem::exists(path));

    // The sixth policy is the last item. Nothing is left to skip, so the cancellation has no
    // effect and the export ends as a success.
    EXPECT_EQ(cancel_during(kPolicy, 5), R"(0 3/3 3+0 [3,6,12,9] ["导出完成",false,true])");
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(Export, WhatCannotBeWrittenOrReadBackIsAFailure) {
    // Puts a file below the target's name, which makes the target a folder that is not empty and
    // cannot be replaced by a workbook.
    temp.write("out.xlsx/in the way", "");
    const std::string reason = failure_of(run());
    EXPECT_EQ(progress().back(), "0 3/3 3+0 [3,6,12,9]");
    EXPECT_EQ(Json({last["phase"], last["finished"], last["ok"], last["message"]}),
              Json({"导出失败", true, false, reason}));
    EXPECT_THAT(stored(), SizeIs(3));
    // The folder has to go, so that the last check can tell that the second run left no file.
    std::filesystem::remove_all(path);

    // The save looks at the results too, but only the read-back takes the stored answers.
    const auto deny_reading = [](void*, int action, const char* table, const char* column,
                                 const char*, const char*) {
        // SQLite asks this callback when it prepares a statement. Refusing one column makes the
        // statements that read it fail, while the save goes through.
        return action == SQLITE_READ && table == std::string_view("results") &&
                       column == std::string_view("detail_json")
                   ? SQLITE_DENY
                   : SQLITE_OK;
    };
    sqlite3_set_authorizer(store()->handle(), deny_reading, nullptr);
    EXPECT_THAT(failure_of(run()), testing::HasSubstr("prohibited"));
    // The customers were fetched, but the run ended before the policy stage, so the other totals
    // are still null.
    EXPECT_EQ(progress().back(), "0 3/3 3+0 [3,null,null,null]");
    EXPECT_EQ(last["phase"], "导出失败");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(Export, DoesNotStartWithoutACartOrACookie) {
    must(call(app, "db_clear_cart"));
    EXPECT_EQ(failure_of(run()), "购物车中没有客户");
    must(kv_set(*store(), kBizCookie, " "));
    // The cart is still empty here, so the message shows that the cookie is checked before the
    // cart. A blank cookie counts as none.
    EXPECT_EQ(failure_of(run()), "请先扫码登录业务系统后再导出");
    EXPECT_THAT(progress(), IsEmpty());
}

TEST_F(Export, StoredResultsCanBeWrittenAgainByRunOrAllTogether) {
    // The customer number of each person, in the sheet's order.
    const auto persons_in = [&](const Json& order_id) -> Result<std::vector<std::string>> {
        TRY(call(app, "export_results",
                 Json{{"path", path_text(path)}, {"orderId", order_id}}.dump()));
        const std::vector<std::string> rows = read_workbook(path)[1].rows;
        std::vector<std::string> numbers;
        // Skips the header; the customer number is the third column.
        for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
            numbers.emplace_back(split(*row, '|').at(2));
        }
        return numbers;
    };
    EXPECT_EQ(failure_of(persons_in(nullptr)), "没有可导出的结果");

    EXPECT_EQ(result_of("fetch_order_details", R"({"orderId":"first"})"),
              Json({{"successCount", 3}, {"failCount", 0}}));
    // With customer 1 out of the cart, the next run fetches only 2 and 3 and takes them over from
    // "first".
    must(call(app, "db_remove_from_cart", R"({"clientMainId":"CM0000000001"})"));
    must(run()); // under a fresh name, so with only its own customers
    EXPECT_THAT(read_workbook(path)[1].rows, SizeIs(3));

    // From here on the portal refuses requests, so an export that still works draws on the stored
    // answers alone.
    standins.portal.expire_sessions();
    EXPECT_THAT(must(persons_in("first")), ElementsAre("009000000001"));
    // The newest run first, as it fetched them, then whom only the earlier one fetched.
    EXPECT_THAT(must(persons_in("")), ElementsAre("009000000002", "009000000003", "009000000001"));
    // Both customers left in the cart fail, and the command still succeeds and reports the counts.
    EXPECT_EQ(result_of("fetch_order_details"), Json({{"successCount", 0}, {"failCount", 2}}));
    EXPECT_THAT(failure_of(call(app, "export_order_snapshot", job.payload)),
                StartsWith("已禁用快照导出"));
}

} // namespace
} // namespace ostrel
