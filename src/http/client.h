#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/flag.h"
#include "base/result.h"

namespace ostrel {

struct HttpOptions {
    /// None is sent when this is empty.
    std::string_view user_agent;
    /// For a whole request, its redirects included. Zero sets no limit.
    std::chrono::milliseconds timeout{};
    std::chrono::milliseconds connect_timeout{};
    int max_redirects = 10;
    /// For a silence in the middle of an exchange. Zero sets no limit.
    std::chrono::seconds stall_timeout{};
};

struct HttpHeader {
    std::string name;
    std::string value;
    /// A secret is not passed on when a redirect leaves the origin that it was meant for.
    bool is_secret = false;
};

/// Takes a body that is too long to hold, piece by piece.
struct HttpStream {
    /// `total` is the announced length, 0 when there is none. A failure ends the transfer.
    std::function<Result<>(std::string_view piece, std::uint64_t total)> receive;
    /// Ends the transfer within a second, even while nothing arrives.
    Flag cancel;
};

struct HttpRequest {
    std::string url;
    std::vector<HttpHeader> headers;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body;
    /// Gets the body of a 2xx answer, which then stays out of the response.
    const HttpStream* stream = nullptr;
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

/// The body of a 2xx answer to a GET, past any cache on the way.
Result<std::string> fetch_no_cache(HttpClient& client, std::string url);

/// Like `fetch_no_cache`, with the body going to `stream`. One that breaks off is a failure.
Result<> download(HttpClient& client, std::string url, const HttpStream& stream);

} // namespace ostrel
