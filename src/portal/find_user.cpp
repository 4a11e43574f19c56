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

/// Whatever the portal answered, even a failed response, is its word on who is signed in; but a
/// text that is no JSON at all, such as a gateway's error page, is no answer of the portal's.
UserSearch from_answer(std::string url, std::string answer) {
    Result<PortalUser> user = parse_portal_user_info(answer);
    if (!user) {
        const bool is_denied = is_blank(answer) || json::Document::parse(answer).has_value();
        return {fail(user.error()), is_denied};
    }
    return {FoundUser{std::move(*user), std::move(url), std::move(answer)}};
}

UserSearch ask_in_page(const PortalPage& page, const AppConfig& config) {
    std::string url = user_info_url(config);
    Result<std::string> answer =
        page.eval_biz_async_script(script_call(kUserInfoScript, {json::write(url)}));
    if (!answer) {
        return {fail(answer.error())};
    }
    if (contains(*answer, R"("err")") && answer->size() < kShortestAnswerWithErr) {
        return {fail("页面 fetch 用户信息失败: {}", *answer)};
    }
    return from_answer(std::move(url), std::move(*answer));
}

UserSearch ask_natively(const AppConfig& config, std::string_view cookie) {
    Result<HttpClient> created = HttpClient::create({.timeout = 12s, .max_redirects = 5});
    if (!created) {
        return {fail(created.error())};
    }
    HttpClient& client = *created;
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
        return {kind == HttpFailure::Kind::Read ? fail(text)
                                                : fail("原生请求用户信息失败: {}", text)};
    }
    Result<std::string> answer = std::move(*response).into_body();
    if (!answer) {
        return {fail("用户信息 {}", answer.error())};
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
    PageProfile read{
        .name = std::string(profile["name"].string()),
        .empNo = std::string(profile["empNo"].string()),
        .is_labelled = profile["labelled"].is_true(),
    };
    if (read.name.empty() && read.empNo.empty()) {
        return fail("dom-empty");
    }
    return FoundUser{
        .user = {read.name, read.empNo},
        .url = "dom://biz-profile",
        .answer = fmt::format(R"({{"code":"000000","source":"dom","empNo":{}}})",
                              json::write(read.empNo.empty() ? read.name : read.empNo)),
        .page_text = read,
    };
}

} // namespace

UserSearch find_portal_user(const PortalPage& page, const AppConfig& config,
                            std::string_view cookie) {
    UserSearch search = ask_in_page(page, config);
    if (search.found) {
        return search;
    }
    std::string reasons = search.found.error();
    bool is_denied = search.is_denied;

    if (!is_blank(cookie)) {
        if (search = ask_natively(config, cookie); search.found) {
            return search;
        }
        reasons += "; " + search.found.error();
        is_denied = is_denied || search.is_denied;
    }

    // A page that still shows the agent after the session ended says nothing against the portal.
    if (is_denied) {
        return {fail(reasons), true};
    }
    Result<FoundUser> read = read_page_text(page);
    if (!read) {
        return {fail("{}; dom:{}", reasons, read.error())};
    }
    return {std::move(read)};
}

} // namespace ostrel
