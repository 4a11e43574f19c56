#include "portal/cookies.h"

#include <map>

#include "http/url.h"

namespace ostrel {
namespace {

/// By name; a later cookie takes the place of an earlier one.
using Jar = std::map<std::string, std::string>;

bool is_sent_to(const Cookie& cookie, std::string_view origin) {
    const std::string host = parse_origin(origin).value_or(Origin()).host;
    return cookie.domain.starts_with('.') ? is_in_domain(host, cookie.domain)
                                          : host == cookie.domain;
}

std::string header_of(const Jar& jar) {
    std::string header;
    for (const auto& [name, value] : jar) {
        header += fmt::format("{}{}={}", header.empty() ? "" : "; ", name, value);
    }
    return header;
}

} // namespace

Result<PortalCookieHeaders> read_portal_cookie_headers(PortalView& view, const AppConfig& config) {
    if (!view.address()) {
        return fail("请先在主页打开Corvane业务站并完成登录");
    }
    Jar all;
    Jar ams;
    for (const Cookie& cookie : view.cookies()) {
        const bool is_ams =
            is_sent_to(cookie, config.accountOrigin) || is_sent_to(cookie, config.agentOrigin);
        if (is_ams) {
            ams[cookie.name] = cookie.value;
        }
        if (is_ams || is_in_domain(cookie.domain, config.portalDomain)) {
            all[cookie.name] = cookie.value;
        }
    }
    if (all.empty()) {
        return fail("未读到 Cookie，请先在业务站完成登录");
    }
    return PortalCookieHeaders{header_of(all), header_of(ams.empty() ? all : ams)};
}

} // namespace ostrel
