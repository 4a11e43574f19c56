#include "portal/find_user.h"

#include "base/text.h"
#include "base/utf8.h"
#include "http/client.h"
#include "json/document.h"
#include "json/write.h"
#include "portal/addresses.h"
#include "portal/scripts.h"

namespace ostrel {
namespace {

using namespace std::chrono_literals;

/// A longer answer that holds "err" is the portal's, and not the script's report of an exception.
constexpr std::size_t kShortestAnswerWithErr = 280;

Result<FoundUser> from_answer(std::string url, std::string answer) {
    TRY_ASSIGN(PortalUser user, parse_portal_user_info(answer));
    return FoundUser{std::move(user), std::move(url), std::move(answer)};
}

Result<FoundUser> ask_in_page(const PortalPage& page, const AppConfig& config) {
    std::string url = user_info_url(config);
    TRY_ASSIGN(std::string answer,
               page.eval_biz_async_script(script_call(kUserInfoScript, {json::write(url)})));
    if (contains(answer, R"("err")") && answer.size() < kShortestAnswerWithErr) {
        return fail("页面 fetch 用户信息失败: {}", answer);
    }
    return from_answer(std::move(url), std::move(answer));
}

Result<FoundUser> ask_natively(const AppConfig& config, std::string_view cookie) {
    TRY_ASSIGN(HttpClient client, HttpClient::create({.timeout = 12s, .max_redirects = 5}));
    const HttpRequest request{
        .url = user_info_url(config),
        .headers = {{"Cookie", std::string(cookie), true},
                    {"Accept", "application/json, text/javascript, */*; q=0.01"},
                    {"X-Requested-With", "XMLHttpRequest"},
                    {"Referer", config.loginOrigin + "/"}},
    };
    HttpClient::Outcome response = client.send(request);
    if (!response) {
        const auto& [kind, text] = response.error();
        return kind == HttpFailure::Kind::Read ? fail(text)
                                               : fail("原生请求用户信息失败: {}", text);
    }
    Result<std::string> answer = std::move(*response).into_body();
    if (!answer) {
        return fail("用户信息 {}", answer.error());
    }
    return from_answer(request.url, repair_utf8(std::move(*answer)));
}

Result<FoundUser> read_page_text(const PortalPage& page) {
    TRY_ASSIGN(const std::string text, page.eval_biz_script(script_call(kProfileScript)));
    const Result<json::Document> parsed = json::Document::parse(text);
    if (!parsed) {
        return fail("解析 DOM 资料失败: {}", parsed.error());
    }
    const json::Node profile = parsed->root();
    if (!profile["ok"].is_true()) {
        return fail(
            std::string(profile["reason"].is_string() ? profile["reason"].string() : "dom"));
    }
    const std::string_view name = profile["name"].string();
    const std::string_view emp_no = profile["empNo"].string();
    if (name.empty() && emp_no.empty()) {
        return fail("dom-empty");
    }
    return FoundUser{
        .user = {std::string(name), std::string(emp_no)},
        .url = "dom://biz-profile",
        .answer = fmt::format(R"({{"code":"000000","source":"dom","empNo":{}}})",
                              json::write(emp_no.empty() ? name : emp_no)),
        .is_from_page_text = true,
    };
}

} // namespace

Result<FoundUser> find_portal_user(const PortalPage& page, const AppConfig& config,
                                   std::string_view cookie) {
    Result<FoundUser> found = ask_in_page(page, config);
    if (found) {
        return found;
    }
    std::string reasons = found.error();

    if (!is_blank(cookie)) {
        if (found = ask_natively(config, cookie); found) {
            return found;
        }
        reasons += "; " + found.error();
    }

    if (found = read_page_text(page); found) {
        return found;
    }
    return fail("{}; dom:{}", reasons, found.error());
}

} // namespace ostrel
