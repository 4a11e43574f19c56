#include "http/client.h"

#include <gmock/gmock.h>

#include "base/scope_exit.h"
#include "standin/site.h"
#include "support/results.h"

namespace ostrel {
namespace {

using namespace std::chrono_literals;
using standin::Request;
using standin::Response;
using Kind = HttpFailure::Kind;

// Both sites get the same routes, so a redirect between them changes the origin and nothing else.
// The faults object is declared before the sites because their constructors take it.
class Http : public testing::Test {
protected:
    Http() {
        for (standin::Site* const site : {&home, &elsewhere}) {
            for (const char* const method : {"GET", "POST"}) {
                site->on(method, "/echo", [](const Request& request, Response& response) {
                    response.body = fmt::format("{} {} [{}] {}", request.method,
                                                request.get_header_value("Plain"),
                                                request.get_header_value("Secret"), request.body);
                });
                site->on(method, "/go", [](const Request& request, Response& response) {
                    response.set_redirect(request.get_param_value("to"),
                                          std::stoi(request.get_param_value("status")));
                });
            }
        }
    }

    // The third member of the Secret header, true, marks it as one that must not leave its origin;
    // Plain has no such mark and is expected after each redirect.
    HttpClient::Outcome post(const std::string& url, std::string secret = "s") {
        return client.send({url, {{"Plain", "p"}, {"Secret", std::move(secret), true}}, "body"});
    }

    // The target is encoded so that a target which is itself a /go address keeps its own "?" and
    // "&" inside the "to" parameter. That is what lets calls of via be nested into chains.
    static std::string via(const standin::Site& site, int status, const std::string& target) {
        return fmt::format("{}/go?status={}&to={}", site.origin(), status,
                           httplib::detail::encode_query_param(target));
    }

    standin::Faults faults;
    standin::Site home{0, faults};
    standin::Site elsewhere{0, faults};
    HttpClient client = must(HttpClient::create({.max_redirects = 2}));
};

TEST_F(Http, ASecretFollowsARedirectOnlyWithinItsOrigin) {
    const std::string echo = home.origin() + "/echo";
    EXPECT_EQ(post(via(home, 307, "/echo")).value().body, "POST p [s] body");
    // A 302 turns the POST into a GET without a body, while the 307 above keeps both.
    EXPECT_EQ(post(via(home, 302, echo)).value().body, "GET p [s] ");
    EXPECT_EQ(post(via(home, 307, elsewhere.origin() + "/echo")).value().body, "POST p [] body");
    // The chain ends at home again, but the secret was dropped on the way to the other site and
    // must not come back.
    EXPECT_EQ(post(via(home, 302, via(elsewhere, 302, echo))).value().body, "GET p [] ");

    // Three redirects are one more than max_redirects allows; the chain of two above still
    // succeeds.
    EXPECT_FALSE(post(via(home, 302, via(home, 302, via(home, 302, echo)))));
    EXPECT_FALSE(post(via(home, 302, "file:///etc/passwd")));
}

TEST_F(Http, TellsHowARequestFailed) {
    const std::string url = home.origin() + "/echo";
    const auto kind_of = [](const HttpClient::Outcome& outcome) {
        return outcome ? std::nullopt : std::optional(outcome.error().kind);
    };
    // A line break in the value would start a header of its own, so the request has to fail at
    // sending.
    const HttpClient::Outcome smuggled = post(url, "a\r\nX-More: b");
    ASSERT_EQ(kind_of(smuggled), Kind::Send);
    EXPECT_EQ(smuggled.error().text, "failed to parse header value");

    EXPECT_EQ(kind_of(post("http://127.0.0.2:1/")), Kind::Unreachable);
    faults.intercept("/echo", standin::cut_off());
    EXPECT_EQ(kind_of(post(url)), Kind::Read);
    faults.intercept("/echo", faults.stall());
    // A server that accepts but does not answer within 50 ms counts as Unreachable, unlike the
    // cut-off answer above, which is Read.
    EXPECT_EQ(kind_of(must(HttpClient::create({.timeout = 50ms})).send({url})), Kind::Unreachable);
}

TEST_F(Http, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // Valid from a minute ago until an hour from now, so that the dates cannot be the reason for
    // the refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate.get()), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(standin::kHost), -1, -1, 0);
    // Issuer and subject are the same and the key signs itself, which makes the certificate
    // self-signed.
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(certificate.get()));
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    const int port = server.bind_to_any_port(standin::kHost);
    const std::jthread listener([&] { server.listen_after_bind(); });
    // Declared after the listener so that it is destroyed first: the server stops, and then the
    // jthread can be joined. In the other order the join would wait for a server that nobody
    // stops.
    const ScopeExit stop([&] { server.stop(); });

    const HttpClient::Outcome outcome = post(fmt::format("https://{}:{}/", standin::kHost, port));
    ASSERT_FALSE(outcome);
    EXPECT_THAT(outcome.error().text, testing::HasSubstr("self-signed certificate"));
}

} // namespace
} // namespace ostrel
