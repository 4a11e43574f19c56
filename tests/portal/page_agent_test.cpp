#include "portal/page_agent.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(PageAgent, OnlyALabelledNumberNamesAnAgentWhomTheStoreDoesNotKnow) {
    const KnownAgent nobody;
    const KnownAgent last{.uid = "900100200", .name = "苏晚晴"};
    const KnownAgent signed_in{.uid = "900100200", .name = "苏晚晴", .is_signed_in = true};
    const KnownAgent by_name{.uid = "苏晚晴", .name = "苏晚晴"};
    struct Case {
        PageProfile page;
        const KnownAgent& known;
        std::string_view expected;
    };
    const Case cases[] = {
        // A customer's telephone number, or a name, on the page of a first sign-in.
        {{"", "13912345678"}, nobody, "页面上的用户未标明工号"},
        {{"苏晚晴", "900100200"}, nobody, "页面上的用户未标明工号"},
        {{"苏晚晴", ""}, nobody, "页面上的用户未标明工号"},
        {{"苏晚晴", "900100200", true}, nobody, "苏晚晴|900100200"},
        {{"", "", true}, nobody, "页面上的用户未标明工号"},
        // A bare number or a name confirms the agent of the last sign-in, whose name is kept.
        {{"苏晚晴", "900100200"}, last, "苏晚晴|900100200"},
        {{"张三", "900100200"}, last, "苏晚晴|900100200"},
        {{"苏晚晴", "13912345678"}, last, "苏晚晴|900100200"},
        {{"苏晚晴", ""}, by_name, "苏晚晴|苏晚晴"},
        {{"", "13912345678"}, last, "页面上的用户未标明工号"},
        {{"张三", "13912345678"}, last, "页面上的用户未标明工号"},
        {{"李四", "400123456", true}, last, "李四|400123456"},
        {{"苏晚晴", "400123456", true}, last, "苏晚晴|400123456"},
        // Nothing on the page replaces the agent who is signed in.
        {{"", "900100200"}, signed_in, "苏晚晴|900100200"},
        {{"苏晚晴", "400123456", true}, signed_in, "页面上的用户与已登录用户不一致"},
        {{"", "13912345678"}, signed_in, "页面上的用户与已登录用户不一致"},
    };
    for (const auto& [page, known, expected] : cases) {
        const Result<PortalUser> user = page_agent(page, known);
        EXPECT_EQ(user ? fmt::format("{}|{}", user->name, user->empNo) : user.error(), expected)
            << page.name << ' ' << page.empNo << ' ' << page.is_labelled << ' ' << known.uid;
    }
}

} // namespace
} // namespace ostrel
