#include "http/url.h"

#include <memory>

#include <curl/curl.h>

#include "base/text.h"

namespace ostrel {
namespace {

std::string part_of(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, CURLU_DEFAULT_PORT);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text == nullptr ? "" : text;
}

} // namespace

Result<Origin> parse_origin(std::string_view url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    const CURLUcode code = curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(),
                                        CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE);
    if (code != CURLUE_OK) {
        return fail(curl_url_strerror(code));
    }
    return Origin{
        .scheme = part_of(parsed.get(), CURLUPART_SCHEME),
        .host = ascii_lower(part_of(parsed.get(), CURLUPART_HOST)),
        .port = part_of(parsed.get(), CURLUPART_PORT),
    };
}

Result<> check_web_url(std::string_view url) {
    TRY_ASSIGN(const Origin origin, parse_origin(url));
    if (origin.scheme != "http" && origin.scheme != "https") {
        return fail("仅支持 http 和 https 地址");
    }
    return {};
}

bool is_in_domain(std::string_view host, std::string_view domain) {
    // A cookie's domain may be written with a dot in front.
    const auto dotted = [](std::string_view name) {
        return fmt::format(".{}", ascii_lower(name.substr(name.starts_with('.') ? 1 : 0)));
    };
    return !domain.empty() && dotted(host).ends_with(dotted(domain));
}

} // namespace ostrel
