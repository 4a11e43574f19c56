#include "shop/client.h"

#include <initializer_list>

#include "base/clock.h"
#include "base/crypto.h"
#include "base/utf8.h"
#include "json/document.h"

namespace ostrel {
namespace {

using namespace std::chrono_literals;

/// What makes each signature unlike every other, so that none can be replayed.
struct Stamp {
    std::string time;
    std::string nonce;
};

Result<Stamp> new_stamp() {
    TRY_ASSIGN(const std::string random, random_bytes(16));
    return Stamp{std::to_string(now_millis() / 1000), to_hex(random)};
}

std::string seal(const ShopClient& shop, std::initializer_list<std::string_view> lines) {
    return to_hex(hmac_sha256(shop.app_secret, fmt::to_string(fmt::join(lines, "\n"))));
}

Result<std::vector<HttpHeader>> headers_of(const ShopClient& shop, const ShopRequest& request) {
    std::vector<HttpHeader> headers = {{"Accept", "application/json"}};
    if (request.body) {
        headers.push_back({"Content-Type", "application/json"});
    }
    if (!request.token.empty()) {
        headers.push_back({"Access-Token", std::string(request.token), true});
    }
    if (request.is_signed) {
        TRY_ASSIGN(const Stamp stamp, new_stamp());
        const std::string signature =
            seal(shop, {request.body ? "POST" : "GET", request.route, stamp.time, stamp.nonce,
                        to_hex(sha256(request.body.value_or("")))});
        headers.push_back({"X-App-Key", shop.app_key});
        headers.push_back({"X-Timestamp", stamp.time});
        headers.push_back({"X-Nonce", stamp.nonce});
        headers.push_back({"X-Signature", signature, true});
    }
    return headers;
}

} // namespace

ShopClient build_shop_http_client(const AppConfig& config) {
    return {
        .base_url = normalize_base_url(config.shopApiBase),
        .app_key = config.appKey,
        .app_secret = config.appSecret,
        .http = {.user_agent = "OstrelShopClient/1.0", .timeout = 20s, .connect_timeout = 8s},
    };
}

std::string shop_api_url(std::string_view base_url, std::string_view route) {
    return fmt::format("{}/{}", base_url, route);
}

Result<std::string> shop_request(const ShopClient& shop, const ShopRequest& request) {
    TRY_ASSIGN(std::vector<HttpHeader> headers, headers_of(shop, request));
    TRY_ASSIGN(HttpClient client, HttpClient::create(shop.http));
    HttpClient::Outcome response =
        client.send({shop_api_url(shop.base_url, request.route), std::move(headers), request.body});
    if (!response) {
        const auto& [kind, text] = response.error();
        return fail(kind == HttpFailure::Kind::Unreachable ? "无法连接商城服务" : text);
    }
    TRY_ASSIGN(std::string text, std::move(*response).into_body());
    return repair_utf8(std::move(text));
}

Result<json::Document> check_shop_response(std::string_view text) {
    TRY_ASSIGN(json::Document envelope, json::Document::parse(text));
    if (envelope["status"].integer<int>() == 200 || envelope["code"].integer<int>() == 0) {
        return envelope;
    }
    const std::string_view message = envelope["message"].string();
    return fail(std::string(message.empty() ? "业务失败" : message));
}

Result<json::Document> shop_call(const ShopClient& shop, const ShopRequest& request) {
    TRY_ASSIGN(const std::string text, shop_request(shop, request));
    return check_shop_response(text);
}

Result<std::string> build_guest_token(const ShopClient& shop) {
    TRY_ASSIGN(const Stamp stamp, new_stamp());
    return fmt::format("gt_{}.{}.{}", stamp.time, stamp.nonce,
                       seal(shop, {"guest", shop.app_key, stamp.time, stamp.nonce}));
}

Result<std::string> shop_token_or_guest(const ShopClient& shop, std::string token) {
    return token.empty() ? build_guest_token(shop) : std::move(token);
}

} // namespace ostrel
