// The steps that run in the page are tested in the real window.
#include "base/text.h"
#include "db/todos.h"
#include "support/online.h"

namespace ostrel {
namespace {

using standin::answer_with;
using testing::HasSubstr;

const std::string kUserInfo = "queryUserInfoAndScore.dhtml";

class Probe : public OnlineTest {
protected:
    Probe() : OnlineTest(0, "[Debug]\nSaveHttpDump=1") {}

    std::string scan() {
        must(call(app, "open_biz_window", R"({"url":""})"));
        const std::string cookie = standins.portal.sign_in();
        const auto [name, value] = split_once(cookie, "=").value();
        view.jar = {{std::string(name), std::string(value), standin::kHost}};
        return cookie;
    }

    std::string owner() { return must(signed_in_owner_uid(*store())); }

    /// What the script that reads the page's text finds there. Counts its runs.
    void show_on_page(std::string profile) {
        view.engine = [&, profile](const std::string& expression,
                                   std::promise<ScriptAnswer> promise) {
            if (contains(expression, "no-logout")) {
                ++page_readings;
                promise.set_value({state<AppConfig>().loginOrigin, Json(profile).dump()});
            }
        };
    }

    int page_readings = 0;
};

TEST_F(Probe, SignsInWithTheViewsCookiesWhenThePageCannotAsk) {
    const std::string cookie = scan();
    EXPECT_EQ(result_of("probe_biz_login"), Json({{"loggedIn", true},
                                                  {"name", standin::kAgentName},
                                                  {"empNo", standin::kAgentNumber},
                                                  {"roles", "AGENT"},
                                                  {"error", ""},
                                                  {"shopSynced", true},
                                                  {"cookie", cookie}}));
    EXPECT_EQ(owner(), standin::kAgentNumber);
    EXPECT_EQ(result_of("get_biz_cookie"), cookie);
    EXPECT_EQ(result_of("shop_ensure_session")["displayName"], standin::kAgentName);
    EXPECT_THAT(files_in(temp / "program/temp"),
                testing::Contains(testing::EndsWith("0001_user_info_900100200.json")));
}

TEST_F(Probe, AServiceThatFailsDoesNotUndoTheSignIn) {
    scan();
    standins.faults.intercept("desktop/login", answer_with(503));
    const Json status = result_of("probe_biz_login");
    EXPECT_EQ(status["loggedIn"], true);
    EXPECT_EQ(status["shopSynced"], false);
    EXPECT_EQ(status["error"], "HTTP 503");
    EXPECT_EQ(owner(), standin::kAgentNumber);
}

TEST_F(Probe, OnlyThePortalChangesTheAgentAndTheOtherOnesSessionGoes) {
    sign_in();
    scan();
    view.engine = [&](const std::string& expression, std::promise<ScriptAnswer> promise) {
        if (contains(expression, "no-logout")) { // the script that reads the page's text
            promise.set_value({state<AppConfig>().loginOrigin,
                               Json(R"({"ok":true,"name":"客服","empNo":"40012345"})").dump()});
        }
    };
    standins.faults.intercept(kUserInfo, answer_with(502));
    EXPECT_EQ(result_of("probe_biz_login")["error"], "页面上的用户与已登录用户不一致");
    EXPECT_EQ(owner(), "A");

    standins.faults.clear();
    standins.faults.intercept("desktop/login", answer_with(503));
    result_of("probe_biz_login");
    EXPECT_EQ(owner(), standin::kAgentNumber);
    EXPECT_FALSE(must(load_shop_session(*store())));
}

TEST_F(Probe, APageNamesANewAgentOnlyByANumberThatItLabels) {
    must(upsert_todo(*store(), {})); // made before anybody signed in
    const auto todo_owner = [&] { return must(list_todos(*store())).at(0).ownerUid; };
    const std::string cookie = scan();
    standins.faults.intercept(kUserInfo, answer_with(502));

    // A customer's telephone number in a table, and a greeting that the script has passed over.
    show_on_page(R"({"ok":true,"name":"","empNo":"13912345678","labelled":false})");
    EXPECT_EQ(result_of("probe_biz_login")["error"], "页面上的用户未标明工号");
    EXPECT_EQ(owner(), "");
    EXPECT_EQ(todo_owner(), kLocalOwner);

    show_on_page(R"({"ok":true,"name":"苏晚晴","empNo":"900100200","labelled":true})");
    EXPECT_EQ(result_of("probe_biz_login"), Json({{"loggedIn", true},
                                                  {"name", standin::kAgentName},
                                                  {"empNo", standin::kAgentNumber},
                                                  {"roles", ""},
                                                  {"error", ""},
                                                  {"shopSynced", true},
                                                  {"cookie", cookie}}));
    EXPECT_EQ(todo_owner(), standin::kAgentNumber);

    // After a sign-out, a name beside the sign-out and a number on its own confirm the last agent,
    // and a number alone names nobody else.
    const std::pair<const char*, const char*> pages[] = {
        {R"({"ok":true,"name":"苏晚晴","empNo":"900100200"})", "900100200"},
        {R"({"ok":true,"name":"","empNo":"13912345678"})", ""},
    };
    for (const auto& [page, expected] : pages) {
        must(call(app, "shop_logout"));
        scan();
        show_on_page(page);
        result_of("probe_biz_login");
        EXPECT_EQ(owner(), expected) << page;
    }
    EXPECT_EQ(todo_owner(), standin::kAgentNumber);
}

TEST_F(Probe, AnAnswerThatIsNoJsonLeavesItToThePage) {
    const std::string cookie = scan();
    EXPECT_EQ(result_of("probe_biz_login")["loggedIn"], true);
    show_on_page(R"({"ok":true,"name":"苏晚晴","empNo":"900100200","labelled":true})");
    standins.faults.intercept(kUserInfo, answer_with(200, "<html><body>系统繁忙</body></html>"));
    EXPECT_EQ(result_of("probe_biz_login")["loggedIn"], true);
    EXPECT_EQ(page_readings, 1);
    EXPECT_EQ(result_of("get_biz_cookie"), cookie);
}

TEST_F(Probe, APortalThatSaysNoOutvotesAPageThatStillShowsTheAgent) {
    const std::pair<std::function<void()>, std::string_view> denials[] = {
        {[&] { standins.portal.expire_sessions(); }, "未登录"},
        {[&] { standins.faults.intercept(kUserInfo, answer_with(200, R"({"code":"1"})")); },
         "用户信息接口返回非成功码"},
        {[&] { standins.faults.intercept(kUserInfo, answer_with(200, R"({"code":"000000"})")); },
         "用户信息响应缺少姓名/工号"},
    };
    show_on_page(R"({"ok":true,"name":"苏晚晴","empNo":"900100200","labelled":true})");
    for (const auto& [deny, reason] : denials) {
        const std::string cookie = scan();
        EXPECT_EQ(result_of("probe_biz_login")["loggedIn"], true);
        deny();
        const int readings = page_readings;
        EXPECT_EQ(result_of("probe_biz_login"),
                  Json({{"loggedIn", false},
                        {"name", ""},
                        {"empNo", ""},
                        {"roles", ""},
                        {"error", fmt::format("页面脚本通道关闭; {}", reason)},
                        {"shopSynced", false},
                        {"cookie", cookie}}))
            << reason;
        EXPECT_EQ(page_readings, readings) << reason;
        EXPECT_EQ(result_of("get_biz_cookie"), "") << reason;
        standins.faults.clear();
    }
}

TEST_F(Probe, ForgetsTheCookieOnlyWhenThePortalSaysThatNobodyIsSignedIn) {
    must(kv_set(*store(), kBizCookie, "kept=1"));
    const auto error = [&] { return result_of("probe_biz_login")["error"].get<std::string>(); };
    EXPECT_EQ(error(), "内嵌业务页尚未创建; dom:内嵌业务页尚未创建");

    scan();
    standins.faults.intercept(kUserInfo, answer_with(502));
    EXPECT_EQ(error(), "页面脚本通道关闭; 用户信息 HTTP 502; dom:页面脚本通道关闭");
    standins.faults.intercept(kUserInfo, [](const auto& /*request*/, auto& response) {
        response.set_redirect("http://127.0.0.2:1/");
        return true;
    });
    EXPECT_THAT(error(), HasSubstr("; 原生请求用户信息失败: "));
    EXPECT_EQ(result_of("get_biz_cookie"), "kept=1");

    standins.faults.clear();
    standins.portal.expire_sessions();
    EXPECT_EQ(error(), "页面脚本通道关闭; 未登录");
    EXPECT_EQ(result_of("get_biz_cookie"), "");
    EXPECT_EQ(owner(), "");
}

TEST_F(Probe, AnAnswerThatComesAfterASignOutDoesNotUndoIt) {
    for (const std::string& route : {kUserInfo, std::string("desktop/login")}) {
        scan();
        const Reply status = interrupt({"probe_biz_login", "{}"}, route, 0, [&] {
            if (route == kUserInfo) {
                app.clear_session_on_close_request();
            } else {
                must(call(app, "shop_logout"));
            }
        });
        EXPECT_EQ(Json::parse(must(status))["loggedIn"], false) << route;
        EXPECT_EQ(owner(), "") << route;
        EXPECT_EQ(result_of("get_biz_cookie"), "") << route;
        EXPECT_EQ(failure_of(call(app, "shop_ensure_session")), "请先登录") << route;
    }
}

} // namespace
} // namespace ostrel
