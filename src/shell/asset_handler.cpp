/*
 * Answers the page's requests under the program's own URL scheme, either from the embedded assets
 * or, in a development build, by relaying them to a local server. Requests from or to another
 * origin are denied before either source is asked.
 */
#include "shell/asset_handler.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include "shell/convert.h"

namespace ostrel {
namespace {

constexpr bool kDevPage = OSTREL_DEV_PAGE != 0;
constexpr const char* kDevServer = "http://127.0.0.1:5177";

void reply(QWebEngineUrlRequestJob* job, const QByteArray& mime_type, const QByteArray& bytes) {
    // The engine reads the body after this function has returned, so the buffer belongs to the job
    // and goes with it.
    auto* const body = new QBuffer(job);
    body->setData(bytes);
    job->reply(mime_type, body);
}

/// Relayed, not loaded directly, so that the page keeps its origin and with it the bridge.
void relay_from_dev_server(QWebEngineUrlRequestJob* job) {
    // Leaves the path and query: `/a.js?v=1` is asked of the development server under the same
    // path.
    const QUrl path = job->requestUrl().adjusted(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    // Owned by the job, so a job that ends early takes the transfer with it.
    auto* const network = new QNetworkAccessManager(job);
    QNetworkReply* const answer = network->get(QNetworkRequest(QUrl(kDevServer).resolved(path)));
    QObject::connect(answer, &QNetworkReply::finished, job, [job, answer] {
        if (answer->error() == QNetworkReply::NoError) {
            reply(job, answer->rawHeader("Content-Type"), answer->readAll());
        } else {
            job->fail(QWebEngineUrlRequestJob::RequestFailed);
        }
    });
}

} // namespace

void AssetHandler::register_scheme() {
    QWebEngineUrlScheme scheme(to_qt(kAppScheme).toUtf8());
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::CorsEnabled); // module scripts need it
    QWebEngineUrlScheme::registerScheme(scheme);
}

void AssetHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const bool is_own_request =
        job->initiator().isEmpty() || origin_of(job->initiator()) == kAppOrigin;
    if (!is_own_request || origin_of(job->requestUrl()) != kAppOrigin) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    if (kDevPage) {
        relay_from_dev_server(job);
        return;
    }
    // Stays percent-encoded, so serve_asset gets `/a%20b` as it was asked for, without the query.
    const std::string path = job->requestUrl().path(QUrl::FullyEncoded).toStdString();
    if (const Result<Asset> asset = serve_asset(context_.assets, context_.security_policy, path)) {
        reply(job, to_qt(asset->mime_type).toUtf8(), QByteArray::fromStdString(asset->bytes));
    } else {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    }
}

} // namespace ostrel
