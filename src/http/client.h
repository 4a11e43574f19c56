#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace ostrel {

struct HttpOptions {
    /// None is sent when this is empty.
    std::string_view user_agent;
    /// For a whole request, its redirects included. Zero sets no limit.
    std::chrono::milliseconds timeout{};
    std::chrono::milliseconds connect_timeout{};
    int max_redirects = 10;
};

struct HttpHeader {
    std::string name;
    std::string value;
    /// A secret is not passed on when a redirect leaves the origin that it was meant for.
    bool is_secret = false;
};

struct HttpRequest {
    std::string url;
    std::vector<HttpHeader> headers;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body;
};

struct HttpResponse {
    long status = 0;
    std::string body;

    /// The body of a 2xx answer; "HTTP {status}" for any other.
    Result<std::string> into_body() &&;
};

struct HttpFailure {
    enum class Kind {
        /// No connection was made, or no answer came in time.
        Unreachable,
        /// The request could not go out or was not answered, for another reason.
        Send,
        /// The answer broke off.
        Read,
    };

    Kind kind;
    std::string text;
};

/// One kept-alive connection, for one thread at a time. It speaks http and https alone, verifies
/// certificates and keeps no cookies.
class HttpClient {
public:
    using Outcome = tl::expected<HttpResponse, HttpFailure>;

    static Result<HttpClient> create(const HttpOptions& options);

    Outcome send(HttpRequest request);

private:
    struct Closer {
        void operator()(void* handle) const;
    };

    HttpClient(const HttpOptions& options, void* handle)
        : timeout_(options.timeout), max_redirects_(options.max_redirects), handle_(handle) {}

    /// One exchange, without following its redirect.
    Outcome exchange(const HttpRequest& request, std::chrono::milliseconds timeout);

    std::chrono::milliseconds timeout_;
    int max_redirects_;
    std::unique_ptr<void, Closer> handle_;
};

} // namespace ostrel
