#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app_config/app_config.h"
#include "http/client.h"

// The maker's web service; docs/protocols.md says what passes.
namespace ostrel {

namespace json {
class Document;
}

/// What it takes to call the service. It never changes, and so serves any thread.
struct ShopClient {
    std::string base_url;
    std::string app_key;
    std::string app_secret;
    HttpOptions http;
};

ShopClient build_shop_http_client(const AppConfig& config);

std::string shop_api_url(std::string_view base_url, std::string_view route);

struct ShopRequest {
    std::string_view route;
    /// A session's or a guest's; empty sends none.
    std::string_view token;
    /// JSON text. With a body the request is a POST, without one a GET.
    std::optional<std::string> body;
    bool is_signed = false;
};

/// The text of a 2xx answer.
Result<std::string> shop_request(const ShopClient& shop, const ShopRequest& request);

/// The envelope of an answer that reports success; else the service's message.
Result<json::Document> check_shop_response(std::string_view text);

/// Both of the above in one.
Result<json::Document> shop_call(const ShopClient& shop, const ShopRequest& request);

/// Lets a program without a session read what the service shares with all. No two are alike.
Result<std::string> build_guest_token(const ShopClient& shop);

Result<std::string> shop_token_or_guest(const ShopClient& shop, std::string token);

} // namespace ostrel
