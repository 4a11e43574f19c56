#include "collect/client_list.h"
#include "http_dump/http_dump.h"
#include "json/write.h"
#include "support/online.h"

namespace ostrel {
namespace {

using standin::after;
using standin::answer_with;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

const std::string kList = "clientListFilter.dhtml";
const Call kCollect{"collect_start", R"({"pageSize":0,"useMock":true,"cookie":""})"};

class Collect : public OnlineTest {
protected:
    explicit Collect(std::string_view more_settings = "") : OnlineTest(120, more_settings) {
        sign_in();
    }

    Reply collect() { return call(app, kCollect.command, kCollect.payload); }

    /// The portal answers page n with one customer, and says so of the next page and the total.
    void script_pages(const std::function<bool(int)>& has_next, int total_pages) {
        standins.faults.intercept(kList, [=](const auto& request, auto& response) {
            const int page = Json::parse(request.body)["pageNo"];
            response.body = fmt::format(
                R"({{"returnCode": "0000","pageBean":null,)"
                R"("data":{{"clientList":[{{"clientMainId":"c{}"}}],)"
                R"("pageBean":{{"isHaveNext":null,"nextpage":{},"totalPageSize":{}}}}}}})",
                page, has_next(page), total_pages);
            return true;
        });
    }

    Json filter(const Json& searches) {
        const Json query = {{"conditionVo", {{"keyword", ""}}}, {"searchDtos", searches}};
        return result_of("crm_filter_client_ids", query.dump());
    }
};

TEST_F(Collect, PagesTheWholeListIntoTheCacheOnOneConnection) {
    std::vector<standin::Request> requests;
    standins.faults.intercept(kList, [&](const auto& request, auto& /*response*/) {
        requests.push_back(request);
        return false;
    });
    must(call(app, "cancel_collect")); // from before the start, and so forgotten
    must(collect());

    ASSERT_THAT(requests, SizeIs(3));
    EXPECT_EQ(requests[1].body,
              R"({"clientListConditionVO":{"keyword":""},"pageNo":2,)"
              R"("pageSize":50,"searchTypeNoAndValueDTOS":[],"usePagePlugin":"Y"})");
    EXPECT_EQ(requests[1].get_header_value("User-Agent"), "OstrelCollect/1.0");
    EXPECT_EQ(requests[0].remote_port, requests[2].remote_port);

    const std::vector<Json> progress = events.take("collect-progress");
    ASSERT_THAT(progress, SizeIs(3));
    EXPECT_EQ(progress[1]["done"], false);
    EXPECT_EQ(progress[2], Json::parse(R"({"pageNo":3,"totalPages":3,"totalResults":120,
        "cachedCount":120,"message":"客户列表第3页 · 已抓取 120 条",
        "done":true,"cancelled":false,"failed":false})"));

    const Json cache = result_of("db_list_cache");
    ASSERT_THAT(cache, SizeIs(120));
    Json last = Json::parse(json::write(standins.portal.book.customers().back().listing));
    last["id"] = 120;
    last.emplace("valueLabel", "");
    EXPECT_EQ(cache.back(), last);
    const Json entry = result_of("db_list_history").at(0);
    EXPECT_EQ(entry["title"], "API采集缓存");
    EXPECT_THAT(entry["batchId"].get<std::string>(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f-]{16}"));
}

TEST_F(Collect, AFailureOrACancelLeavesTheOldCacheAndHistory) {
    must(collect());
    const auto stored = [&] {
        return Json{result_of("db_list_cache"), result_of("db_list_history")};
    };
    const Json before = stored();

    const std::pair<standin::Interceptor, const char*> faults[] = {
        {answer_with(502, "登录超时"), "HTTP 502"},
        {standin::cut_off(), "transfer closed"},
        {answer_with(200, R"({"returnCode":"0000","clientList":[{)"), "JSON 解析失败: "},
        {answer_with(200, R"({"returnCode":"0000","clientList":{}})"), "响应缺少 clientList"},
        {answer_with(200, "<html>"), "接口 returnCode 非 0000"},
        {answer_with(200, R"({"returnCode":"0000","clientList":[],"isLogin": "timeout"})"),
         "接口 returnCode 非 0000"},
    };
    for (const auto& [fault, reason] : faults) {
        standins.faults.intercept(kList, after(1, fault));
        EXPECT_THAT(failure_of(collect()), StartsWith(reason));
    }

    const auto expire = [&] { standins.portal.expire_sessions(); };
    EXPECT_EQ(failure_of(interrupt(kCollect, kList, 1, expire)), "登录会话已超时");

    sign_in();
    const auto cancel = [&] { must(call(app, "cancel_collect")); };
    EXPECT_EQ(failure_of(interrupt(kCollect, kList, 1, cancel)), "用户取消");
    EXPECT_EQ(events.take("collect-progress").back(),
              Json::parse(R"({"pageNo":3,"totalPages":3,"totalResults":120,"cachedCount":100,
                  "message":"用户取消","done":false,"cancelled":true,"failed":false})"));

    must(kv_set(*store(), kBizCookie, " "));
    EXPECT_EQ(failure_of(collect()), "请先扫码登录业务系统后再采集");
    EXPECT_EQ(stored(), before);
}

TEST_F(Collect, GoesOnWhileEitherSignSaysThatThereIsMore) {
    script_pages([](int /*page*/) { return false; }, 3);
    must(collect());
    EXPECT_EQ(result_of("db_cache_count"), 3);

    script_pages([](int page) { return page < 4; }, 0);
    must(collect());
    EXPECT_EQ(result_of("db_cache_count"), 4);
    const Json last = events.take("collect-progress").back();
    EXPECT_EQ(Json({last["pageNo"], last["totalPages"], last["totalResults"]}), Json({4, 1, 1}));
}

TEST_F(Collect, TheSampleModeNeedsNoPortal) {
    standins.faults.intercept(kList, answer_with(500));
    must(call(app, "set_use_mock", R"({"value":true})"));
    must(collect());
    const std::vector<Json> progress = events.take("collect-progress");
    ASSERT_THAT(progress, SizeIs(44));
    EXPECT_EQ(progress.back()["totalResults"], 2170);
    EXPECT_EQ(result_of("db_list_history")[0]["title"], "Mock采集缓存");
    EXPECT_EQ(result_of("db_cache_count"), 2170);

    must(call(app, "collect_start", R"({"pageSize":2147483647,"useMock":false,"cookie":""})"));
    EXPECT_THAT(events.take("collect-progress"), SizeIs(1));
}

TEST_F(Collect, TheFilterQueryGivesThoseWhomThePortalMatches) {
    Json expected = Json::array();
    for (const made_up::Customer& customer : standins.portal.book.customers()) {
        if (customer.listing.mariSts == "2") {
            expected.push_back(customer.listing.clientMainId);
        }
    }
    ASSERT_GT(expected.size(), 50); // more than a page
    EXPECT_EQ(filter({{{"searchTypeNo", "010206_002"}, {"searchTypeValue", "2"}}}), expected);
    EXPECT_THAT(filter({{{"searchTypeNo", "010202_001"}, {"searchTypeValue", "7-8"}}}), SizeIs(2));

    script_pages([](int /*page*/) { return true; }, 2);
    EXPECT_THAT(filter(Json::array()), ElementsAre("c1", "c2"));
    script_pages([](int /*page*/) { return true; }, 0);
    EXPECT_THAT(filter(Json::array()), SizeIs(500));

    must(call(app, "shop_logout"));
    EXPECT_EQ(failure_of(call(app, "crm_filter_client_ids", R"({"conditionVo":0,"searchDtos":0})")),
              "请先扫码登录业务系统");
}

struct DumpedCollect : Collect {
    DumpedCollect() : Collect("[Debug]\nSaveHttpDump=1") {}
};

TEST_F(DumpedCollect, AFailingPageIsDumpedToo) {
    standins.faults.intercept(kList, after(1, answer_with(502, "bad \xFF gateway")));
    EXPECT_EQ(failure_of(collect()), "HTTP 502");

    const Path folder = state<HttpDump>().ensure_dump_dir().value();
    EXPECT_EQ(folder.parent_path().filename(), "A");
    EXPECT_EQ(events.take("collect-progress").at(0)["message"],
              "客户列表第1页 · 已抓取 50 条 · 报文已落盘 " + path_text(folder));
    EXPECT_EQ(must(read_file(folder / "_common/0002_client_list_page2_response.json")),
              "\"bad \uFFFD gateway\"");
}

TEST(ClientList, TakesOnlyStringsAndFallsBackOnOtherKeys) {
    const ClientListPage page = must(parse_client_list_page(R"({"returnCode":"0000","clientList":[
        {"clientMainId":" a ","clientName":"\u3000","showName":" 甲 ","sex":"M","clientAge":30},
        {"clientMainId":"b","nickName":"乙","clientSex":"","sex":"F","payloadJson":"x","id":7},
        {"clientMainId":7}, {"clientMainId":""}, null]})"));
    std::vector<std::string> read;
    for (const CacheClientItem& item : page.items) {
        read.push_back(fmt::format("{}|{}|{}|{}|{}|{}", item.id, item.clientMainId, item.clientName,
                                   item.clientSex, item.clientAge, item.payloadJson));
    }
    EXPECT_THAT(read, ElementsAre("0| a |甲|M||", "0|b|乙|||"));
}

} // namespace
} // namespace ostrel
