#include "shop/session.h"

#include "support/online.h"

namespace ostrel {
namespace {

using Shop = OnlineTest;

TEST_F(Shop, TheDemoIdentityGetsASessionThatOpensItsData) {
    EXPECT_EQ(failure_of(call(app, "shop_ensure_session")), "请先登录");
    const Json session = result_of("shop_demo_login");
    EXPECT_EQ(session["empNo"], state<AppConfig>().demoEmpNo);
    EXPECT_EQ(session["shopUserId"], 10001);

    must(set_active_owner(*store(), "", ""));
    EXPECT_EQ(result_of("shop_ensure_session"), session);
    EXPECT_EQ(must(signed_in_owner_uid(*store())), session["empNo"]);

    must(save_shop_session(*store(), {.token = "mock-token-1", .valid = true}));
    EXPECT_EQ(failure_of(call(app, "shop_ensure_session")), "请先登录");
}

TEST_F(Shop, ALoginThatFailsSaysWhy) {
    ShopClient shop = state<AppState>().shop;
    const auto login = [&] { return failure_of(shop_desktop_login(shop, "A", "甲", "")); };
    shop.app_secret += "x";
    EXPECT_EQ(login(), "签名校验失败");

    const std::pair<const char*, const char*> answers[] = {
        {R"({"code":0,"data":{"token":"t"}})", "(no failure)"},
        {R"({"status":200,"data":{"token":""}})", "未返回 token"},
        {R"({"data":{"token":"t"}})", "业务失败"},
        {"<html>", "invalid literal at line 1 column 1"},
    };
    for (const auto& [answer, reason] : answers) {
        standins.faults.intercept("desktop/login", standin::answer_with(200, answer));
        EXPECT_EQ(login(), reason);
    }

    shop.base_url = "http://127.0.0.2:1";
    EXPECT_EQ(login(), "无法连接商城服务");
}

} // namespace
} // namespace ostrel
