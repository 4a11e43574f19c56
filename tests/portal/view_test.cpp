#include <gmock/gmock.h>

#include "json/write.h"
#include "portal/addresses.h"
#include "portal/cookies.h"
#include "portal/embed.h"
#include "portal/page.h"
#include "portal/signals.h"
#include "support/desktop.h"
#include "support/results.h"

namespace ostrel {
namespace {

using namespace std::chrono_literals;

class View : public testing::Test {
protected:
    Result<> show(std::string_view url, double width = 300.7, std::optional<bool> navigate = {}) {
        return set_biz_embed(view, config, url, -0.5, 2.9, width, 16, true, navigate);
    }

    /// Every script gives this text, from a document of this origin.
    void answer_with(std::string origin, std::string text) {
        view.engine = [=](const std::string& /*expression*/, std::promise<ScriptAnswer> promise) {
            promise.set_value({origin, json::write(text)});
        };
    }

    const AppConfig config{
        .accountOrigin = "https://account.p.test",
        .agentOrigin = "https://agent.p.test",
        .loginOrigin = "https://login.p.test",
        .portalDomain = "p.test",
    };
    FakeView view;
};

TEST(PageScript, ItsResultIsTheStringItGivesOrItsBareText) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"( "a\"b" )", R"(a"b)"}, {R"("unclosed)", "unclosed"},
        {R"( x" )", "x"},          {"12", "12"},
        {R"("""")", ""},           {"", ""},
    };
    for (const auto& [result, text] : cases) {
        EXPECT_EQ(decode_script_result(result), text) << result;
    }
}

TEST_F(View, OnlyTheHostSaysWhetherAnAddressIsThePortals) {
    for (const char* url : {"https://p.test", "http://A.b.P.test:8/x?y#z", "https://u@a.p.test"}) {
        EXPECT_TRUE(is_portal_url(url, config)) << url;
    }
    for (const char* url :
         {"https://xp.test", "https://p.test.evil.test", "https://evil.test/p.test",
          "https://p.test@evil.test", "https://evil.test#@p.test", "p.test",
          "blob:https://p.test/1", "null", ""}) {
        EXPECT_FALSE(is_portal_url(url, config)) << url;
    }
}

TEST_F(View, GoesOnlyToTheWeb) {
    EXPECT_TRUE(allow_biz_navigation("https://anywhere.test/"));
    for (const char* url : {"file:///etc/passwd", "ostrel://app/", "javascript:1", "httpx://a"}) {
        EXPECT_FALSE(allow_biz_navigation(url)) << url;
    }
}

TEST_F(View, IsMadeByTheFirstCallThatShowsItAndThenKeepsItsPortalPage) {
    must(show("no address", 15.9));
    EXPECT_THAT(failure_of(show("no address")), testing::StartsWith("无效 URL: "));
    EXPECT_EQ(failure_of(current_biz_embed_url(view, config)), "内嵌业务页尚未创建");
    EXPECT_EQ(failure_of(navigate_biz_view(view, config, "")), "内嵌业务页尚未创建");

    must(show(" About:Blank "));
    EXPECT_EQ(view.rect, (ViewRect{-1, 2, 300, 16}));
    EXPECT_EQ(view.url, login_page_url(config));
    must(show("https://agent.p.test/a"));
    EXPECT_EQ(view.url, login_page_url(config));
    must(show(" https://evil.test/?p.test ", 16, true));
    EXPECT_EQ(view.url, "https://evil.test/?p.test");
    must(show("https://agent.p.test/a"));
    EXPECT_EQ(view.url, "https://agent.p.test/a");

    must(show("", 15.9));
    EXPECT_EQ(view.rect, std::nullopt);
    view.url = "http://localhost/";
    EXPECT_EQ(must(current_biz_embed_url(view, config)), login_page_url(config));
}

TEST_F(View, GivesOnlyThePortalsCookies) {
    const auto read = [&] { return read_portal_cookie_headers(view, config); };
    EXPECT_EQ(failure_of(read()), "请先在主页打开Corvane业务站并完成登录");
    must(show(""));
    view.jar = {{"foreign", "1", "xp.test"}, {"shop", "1", ".evil.test"}};
    EXPECT_EQ(failure_of(read()), "未读到 Cookie，请先在业务站完成登录");

    view.jar.push_back({"qr", "1", "login.p.test"});
    EXPECT_EQ(must(read()).ams, "qr=1");

    view.jar.push_back({"id", "agent", "agent.p.test"});
    view.jar.push_back({"sso", "2", ".p.test"});
    view.jar.push_back({"id", "bare", "p.test"});
    view.jar.push_back({"sso", "planted", "evil.test"});
    EXPECT_EQ(must(read()).all, "id=bare; qr=1; sso=2");
    EXPECT_EQ(must(read()).ams, "id=agent; sso=2");
}

TEST_F(View, AnAnswerCountsOnlyWhenThePortalsOwnDocumentGaveIt) {
    const PortalPage page(view, config);
    must(show(""));
    answer_with("https://login.p.test", "甲");
    EXPECT_EQ(must(page.eval_biz_script("")), "甲");

    // The address has moved on to the portal, but the other site's document is still there.
    answer_with("https://evil.test", "甲");
    EXPECT_EQ(failure_of(page.eval_biz_script("")), "当前页面不是业务站");

    view.url = "https://evil.test/";
    view.engine = [](auto&&...) { FAIL() << "a script was shown to another site"; };
    EXPECT_EQ(failure_of(page.eval_biz_async_script("")), "当前页面不是业务站");
}

TEST_F(View, AScriptThatDoesNotDeliverFailsWithItsReason) {
    PortalPage page(view);
    page.patience = 1ms;
    must(show(""));
    EXPECT_EQ(failure_of(page.eval_biz_script("")), "页面脚本通道关闭");

    std::promise<ScriptAnswer> kept;
    view.engine = [&](auto& /*expression*/, auto promise) { kept = std::move(promise); };
    EXPECT_EQ(failure_of(page.eval_biz_script("")), "页面脚本超时");

    const std::pair<const char*, const char*> slots[] = {
        {R"({"done":false})", "页面异步脚本超时"},
        {R"({"done":true,"ok":false,"err":"boom"})", "boom"},
        {R"({"done":true,"ok":1,"err":7})", "页面异步脚本失败"},
        {"<", "解析异步脚本状态失败: invalid literal at line 1 column 1 / <"},
    };
    for (const auto& [slot, reason] : slots) {
        answer_with("", slot);
        EXPECT_EQ(failure_of(page.eval_biz_async_script("")), reason);
    }
    EXPECT_THAT(failure_of(poll_biz_page_signals(view)), testing::StartsWith("解析页面信号失败: "));
}

} // namespace
} // namespace ostrel
