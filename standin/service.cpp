#include "standin/service.h"

#include <cstdlib>

#include "base/clock.h"
#include "base/crypto.h"
#include "base/text.h"
#include "standin/release.h"

namespace ostrel {
extern const std::string_view kStandinChangelogPage;
extern const std::string_view kStandinCustomerServicePage;
extern const std::string_view kStandinRulePack;
extern const std::string_view kStandinRulePackSignature;
} // namespace ostrel

namespace ostrel::standin {
namespace {

constexpr std::int64_t kClockTolerance = 300; // seconds

bool is_recent(std::string_view time) {
    const auto seconds = parse_number<std::uint32_t>(time);
    return seconds && std::abs(now_millis() / 1000 - *seconds) <= kClockTolerance;
}

} // namespace

Service::Service(int port, std::string app_key, std::string app_secret, Faults& faults)
    : app_key_(std::move(app_key)), app_secret_(std::move(app_secret)), site(port, faults) {
    add_route("POST", "desktop/login", &Service::login);
    add_route("POST", "desktop/dictSubmitCv", &Service::submit_dicts);
    add_route("GET", "desktop/dictVersion", &Service::dict_version);
    add_route("GET", "desktop/dictAll", &Service::all_dicts);
    site.serve("/ostrel/todo-rules.json", std::string(kStandinRulePack), kJson);
    site.serve("/ostrel/todo-rules.json.sig", std::string(kStandinRulePackSignature), "text/plain");
    site.serve(kChangelogPath, std::string(kStandinChangelogPage), kHtml);
    site.serve(kCustomerServicePath, std::string(kStandinCustomerServicePage), kHtml);
    announce(site, "none");
}

void Service::add_route(const std::string& method, const std::string& name, Route route) {
    site.on(method, "/api/" + name, [this, route](const Request& request, Response& response) {
        Json envelope;
        try {
            envelope = {{"status", 200}, {"data", (this->*route)(request, *state_.lock())}};
        } catch (const std::exception& refusal) {
            envelope = {{"status", 500}, {"message", refusal.what()}};
        }
        response.set_content(envelope.dump(), kJson);
    });
}

Json Service::login(const Request& request, State& state) const {
    check_signature(request, state);
    require(!Json::parse(request.body).value("externalUid", "").empty(), "缺少 externalUid");
    return {{"token", *state.tokens.insert(new_token()).first}, {"userId", 10001}};
}

Json Service::submit_dicts(const Request& request, State& state) const {
    require(state.tokens.contains(request.get_header_value("Access-Token")), "请先登录");
    state.dicts.update(Json::parse(request.body).at("dicts"));
    return {{"updatedAt", ++state.dicts_version}};
}

Json Service::dict_version(const Request& request, State& state) const {
    check_reader(request, state);
    return {{"updatedAt", state.dicts_version}};
}

Json Service::all_dicts(const Request& request, State& state) const {
    check_reader(request, state);
    return {{"updatedAt", state.dicts_version}, {"dicts", state.dicts}};
}

void Service::check_signature(const Request& request, State& state) const {
    const std::string route = request.get_param_value("s").substr(std::size("/api"));
    const std::string time = request.get_header_value("X-Timestamp");
    const std::string nonce = request.get_header_value("X-Nonce");
    const std::string text = fmt::format("{}\n{}\n{}\n{}\n{}", request.method, route, time, nonce,
                                         to_hex(sha256(request.body)));
    require(request.get_header_value("X-App-Key") == app_key_ &&
                request.get_header_value("X-Signature") == seal(text),
            "签名校验失败");
    require(is_recent(time) && state.used_nonces.insert(nonce).second, "请求已过期");
}

void Service::check_reader(const Request& request, const State& state) const {
    const std::string token = request.get_header_value("Access-Token");
    if (state.tokens.contains(token)) {
        return;
    }
    require(token.starts_with("gt_"), "请先登录");
    const auto pieces = split(std::string_view(token).substr(3), '.');
    require(pieces.size() == 3 && is_recent(pieces[0]) &&
                pieces[2] == seal(fmt::format("guest\n{}\n{}\n{}", app_key_, pieces[0], pieces[1])),
            "访客令牌无效");
}

std::string Service::seal(const std::string& text) const {
    return to_hex(hmac_sha256(app_secret_, text));
}

} // namespace ostrel::standin
