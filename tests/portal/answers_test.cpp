#include "portal/answers.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(UserInfo, IsFoundWhereverItStandsOrRefusedWithItsReason) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"code":"000000","data":{"name":"甲","empNo":"7","roles":"a,b"}})", "甲|7|a,b"},
        {R"({"code": "000000","k":"name","name":null,"u":{"name" : "\u7532\"\\"}})",
         R"(甲"\|甲"\|)"},
        {R"(jsonp({"code":"000000","empNo":"7"}))", "|7|"},
        {R"({"code":"000000","name":" ","empNo":7})", "用户信息响应缺少姓名/工号"},
        {R"({"code":"000000","name":"cut off)", "用户信息响应缺少姓名/工号"},
        {R"({"code":"000001","name":"甲"})", "用户信息接口返回非成功码"},
        {R"({"code":"000000","name":"甲","flag": "failed"})", "未登录"},
        {"user is empty", "未登录"},
        {" ", "未登录"},
    };
    for (const auto& [answer, expected] : cases) {
        const Result<PortalUser> user = parse_portal_user_info(answer);
        EXPECT_EQ(
            user ? fmt::format("{}|{}|{}", user->name, user->empNo, user->roles) : user.error(),
            expected);
    }
}

} // namespace
} // namespace ostrel
