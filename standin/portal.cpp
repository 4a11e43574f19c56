#include "standin/portal.h"

#include <algorithm>

#include "base/text.h"

namespace ostrel {
extern const std::string_view kStandinLoginPage;
extern const std::string_view kStandinHomePage;
} // namespace ostrel

namespace ostrel::standin {
namespace {

const std::string kLoginPath = "/as/pss-esales-vue/module/login.html";

int port_at(int first_port, int offset) {
    return first_port == 0 ? 0 : first_port + offset;
}

} // namespace

Portal::Portal(int first_port, std::size_t customer_count, Faults& faults)
    : book(customer_count),
      account(port_at(first_port, 0), faults),
      agent(port_at(first_port, 1), faults),
      sales(port_at(first_port, 2), faults),
      login(port_at(first_port, 3), faults) {
    add_pages();
    add_user_info();
    add_endpoint("/crm/clientManage/clientListFilter.dhtml", &Book::client_list);
    add_endpoint("/crm/clientFilter/queryClientFilterItem.dhtml", &Book::filter_items);
    add_endpoint("/crm/clientManage/queryClientDetail.dhtml", &Book::client_detail);
    add_endpoint("/crm/clientManage/queryClientPolInfoList.dhtml", &Book::policy_list);
    add_endpoint("/crm/client/pol/policyDetailInfo.dhtml", &Book::policy_detail);
}

std::string Portal::sign_in() {
    return *sessions_.lock()->insert("PORTAL_SESSION=" + new_token()).first;
}

bool Portal::is_signed_in(const Request& request) {
    const std::string header = request.get_header_value("Cookie");
    const auto sessions = sessions_.lock();
    return std::ranges::any_of(split(header, ';'),
                               [&](auto cookie) { return sessions->contains(trim(cookie)); });
}

void Portal::add_pages() {
    const std::string login_page = login.origin() + kLoginPath + "#/login";
    login.serve(kLoginPath, std::string(kStandinLoginPage), kHtml);
    login.on("POST", "/as/scan", [this](const Request& /*request*/, Response& response) {
        response.set_header("Set-Cookie", sign_in() + "; Path=/; HttpOnly");
        response.set_redirect(sales.origin() + "/home.html", 303);
    });

    std::string home = replace_all(kStandinHomePage, "{name}", kAgentName);
    home = replace_all(home, "{number}", kAgentNumber);
    home = replace_all(home, "{customers}", std::to_string(book.customers().size()));
    sales.on("GET", "/home.html", [=, this](const Request& request, Response& response) {
        is_signed_in(request) ? response.set_content(home, kHtml)
                              : response.set_redirect(login_page);
    });
    sales.on("GET", "/leave", [=, this](const Request& /*request*/, Response& response) {
        expire_sessions();
        response.set_redirect(login_page);
    });
}

void Portal::add_user_info() {
    account.share_with(login.origin());
    account.share_with(sales.origin());
    const auto answer = [this](const Request& request, Response& response) {
        const Json user = {{"name", kAgentName}, {"empNo", kAgentNumber}, {"roles", "AGENT"}};
        const Json body = is_signed_in(request) ? Json{{"code", "000000"}, {"data", user}}
                                                : Json{{"code", "FAILED"}, {"flag", "failed"}};
        response.set_content(body.dump(), kJson);
    };
    account.on("GET", "/ams/info/queryUserInfoAndScore.dhtml", answer);
}

void Portal::add_endpoint(const std::string& path, Endpoint endpoint) {
    agent.on("POST", path, [this, endpoint](const Request& request, Response& response) {
        if (!is_signed_in(request)) {
            response.set_content(R"({"isLogin":"timeout","returnMsg":"登录超时"})", kJson);
            return;
        }
        try {
            response.set_content((book.*endpoint)(Json::parse(request.body)), kJson);
        } catch (const std::exception&) {
            response.set_content(R"({"returnCode":"9999","returnMsg":"请求有误"})", kJson);
        }
    });
}

} // namespace ostrel::standin
