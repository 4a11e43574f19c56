#include "portal/addresses.h"

#include "base/clock.h"
#include "base/text.h"
#include "http/url.h"

namespace ostrel {

std::string login_page_url(const AppConfig& config) {
    return config.loginOrigin + "/as/pss-esales-vue/module/login.html#/login";
}

std::string user_info_url(const AppConfig& config) {
    return fmt::format(
        "{0}/ams/info/queryUserInfoAndScore.dhtml?{1}&ajaxRequest=SMTResourceNew&timeStamp={1}"
        "&corvaneClient=1",
        config.accountOrigin, now_millis());
}

std::string endpoint_url(const AppConfig& config, std::string_view path) {
    return fmt::format("{}{}?ajaxRequest=SMTResourceNew", config.agentOrigin, path);
}

std::string collect_list_url(const AppConfig& config) {
    return endpoint_url(config, "/crm/clientManage/clientListFilter.dhtml");
}

bool is_portal_url(std::string_view url, const AppConfig& config) {
    const Result<Origin> origin = parse_origin(url);
    return origin && is_in_domain(origin->host, config.portalDomain);
}

bool is_local_or_blank_url(std::string_view url) {
    const std::string lower = ascii_lower(trim(url));
    return lower.empty() || lower == "about:blank" || lower.starts_with("ostrel:") ||
           contains_any(lower, {"localhost", "127.0.0.1"});
}

} // namespace ostrel
