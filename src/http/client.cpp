#include "http/client.h"

#include <algorithm>
#include <array>

#include <curl/curl.h>

#include "base/scope_exit.h"
#include "base/text.h"
#include "http/url.h"

namespace ostrel {
namespace {

using Kind = HttpFailure::Kind;
using std::chrono::milliseconds;

tl::unexpected<HttpFailure> failure(Kind kind, std::string text) {
    return tl::unexpected(HttpFailure{kind, std::move(text)});
}

/// A line break would end the header and let the rest of the value pose as further ones.
bool is_sendable(const HttpHeader& header) {
    return std::ranges::none_of(header.value, [](unsigned char byte) {
        return (byte < 0x20 && byte != '\t') || byte == 0x7F;
    });
}

bool is_success(long status) {
    return status >= 200 && status <= 299;
}

/// What libcurl's callbacks see of one exchange.
struct Transfer {
    CURL* handle;
    const HttpStream* stream;
    std::string& body;
    /// Why the body was not taken.
    std::string refusal;

    Result<> take(std::string_view piece) const {
        if (stream == nullptr) {
            body += piece;
            return {};
        }
        if (stream->cancel.is_set()) {
            return fail("cancelled");
        }
        long status = 0;
        curl_off_t total = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (!is_success(status)) {
            return {}; // the page of a redirect or of an error
        }
        return stream->receive(piece, total < 0 ? 0 : static_cast<std::uint64_t>(total));
    }
};

std::size_t on_body(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    try {
        if (Result<> taken = transfer.take({bytes, count}); !taken) {
            transfer.refusal = std::move(taken.error());
            return 0;
        }
        return count;
    } catch (const std::bad_alloc&) { // must not pass through the C library
        return 0;
    }
}

int on_progress(void* context, curl_off_t /*to_get*/, curl_off_t /*got*/, curl_off_t /*to_send*/,
                curl_off_t /*sent*/) {
    return static_cast<Transfer*>(context)->stream->cancel.is_set() ? 1 : 0;
}

Kind kind_of(CURLcode code, long status) {
    if (status != 0 && code != CURLE_OPERATION_TIMEDOUT) {
        return Kind::Read;
    }
    const bool is_unreachable = code == CURLE_COULDNT_RESOLVE_HOST ||
                                code == CURLE_COULDNT_RESOLVE_PROXY ||
                                code == CURLE_COULDNT_CONNECT || code == CURLE_OPERATION_TIMEDOUT;
    return is_unreachable ? Kind::Unreachable : Kind::Send;
}

/// Redirects are followed here because libcurl would carry our own secret headers to any host.
void redirect(HttpRequest& request, long status, std::string target) {
    const Result<Origin> from = parse_origin(request.url);
    const Result<Origin> to = parse_origin(target);
    if (!from || !to || *from != *to) {
        std::erase_if(request.headers, [](const HttpHeader& header) { return header.is_secret; });
    }
    if (status != 307 && status != 308) {
        request.body.reset();
    }
    request.url = std::move(target);
}

Result<std::string> get_uncached(HttpClient& client, std::string url, const HttpStream* stream) {
    HttpClient::Outcome response = client.send(
        {.url = std::move(url), .headers = {{"Cache-Control", "no-cache"}}, .stream = stream});
    return response ? std::move(*response).into_body() : fail(response.error().text);
}

} // namespace

Result<std::string> HttpResponse::into_body() && {
    if (!is_success(status)) {
        return fail("HTTP {}", status);
    }
    return std::move(body);
}

void HttpClient::Closer::operator()(void* handle) const {
    curl_easy_cleanup(handle);
}

Result<HttpClient> HttpClient::create(const HttpOptions& options) {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURL* const handle = started == CURLE_OK ? curl_easy_init() : nullptr;
    if (handle == nullptr) {
        return fail(curl_easy_strerror(CURLE_FAILED_INIT));
    }
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_USERAGENT, std::string(options.user_agent).c_str());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(options.connect_timeout.count()));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME,
                     static_cast<long>(options.stall_timeout.count()));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, on_progress);
    return HttpClient(options, handle);
}

HttpClient::Outcome HttpClient::send(HttpRequest request) {
    if (!std::ranges::all_of(request.headers, is_sendable)) {
        return failure(Kind::Send, "failed to parse header value");
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout_;
    for (int redirects = 0; redirects <= max_redirects_; ++redirects) {
        const auto left = ceil<milliseconds>(deadline - std::chrono::steady_clock::now());
        const bool is_limited = timeout_ != milliseconds::zero();
        Outcome response =
            exchange(request, is_limited ? std::max(left, milliseconds(1)) : milliseconds::zero());

        const char* target = nullptr;
        curl_easy_getinfo(handle_.get(), CURLINFO_REDIRECT_URL, &target);
        if (!response || target == nullptr) {
            return response;
        }
        redirect(request, response->status, target);
    }
    return failure(Kind::Send, curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS));
}

HttpClient::Outcome HttpClient::exchange(const HttpRequest& request, milliseconds timeout) {
    CURL* const handle = handle_.get();
    curl_slist* headers = curl_slist_append(nullptr, "Expect:"); // spares a long body a round trip
    const ScopeExit release([&] {
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, nullptr);
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 1L);
        curl_slist_free_all(headers);
    });
    for (const HttpHeader& header : request.headers) {
        if (curl_slist_append(headers, (header.name + ": " + header.value).c_str()) == nullptr) {
            throw std::bad_alloc();
        }
    }

    HttpResponse response;
    Transfer transfer{handle, request.stream, response.body};
    std::array<char, CURL_ERROR_SIZE> reason{};
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, request.stream == nullptr ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, reason.data());
    if (request.body) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
    } else {
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    }

    const CURLcode code = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    if (code != CURLE_OK) {
        return failure(
            kind_of(code, response.status),
            first_non_empty({transfer.refusal, reason.data(), curl_easy_strerror(code)}));
    }
    return response;
}

Result<std::string> fetch_no_cache(HttpClient& client, std::string url) {
    return get_uncached(client, std::move(url), nullptr);
}

Result<> download(HttpClient& client, std::string url, const HttpStream& stream) {
    TRY(get_uncached(client, std::move(url), &stream));
    return {};
}

} // namespace ostrel
