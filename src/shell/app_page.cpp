#include "shell/app_page.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include "shell/context/permissions.h"
#include "shell/convert.h"

namespace ostrel {

/// shell/bridge.js, embedded by the build.
extern const std::string_view kBridgeScript;

namespace {

QWebEngineScript bridge_script() {
    QFile channel_client(":/qtwebchannel/qwebchannel.js");
    channel_client.open(QIODevice::ReadOnly);

    // One closure holds both, so that `window.ostrel` is all that the page gains.
    QWebEngineScript script;
    script.setSourceCode(
        QString("(() => {\n%1\n%2\n})();").arg(channel_client.readAll(), to_qt(kBridgeScript)));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

/// A frame whose page cannot be had fires `load` like any other, so its error page has to speak up.
QWebEngineScript frame_failure_script() {
    QWebEngineScript script;
    script.setSourceCode(
        "if (location.protocol === 'chrome-error:') parent.postMessage('frame-failed', '*');");
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    return script;
}

} // namespace

AppPage::AppPage(QWebEngineProfile& profile, QObject& bridge, const QUrl& entry_page)
    : QWebEnginePage(&profile) {
    settings()->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);

    channel_.registerObject("bridge", &bridge);
    setWebChannel(&channel_);
    scripts().insert(bridge_script());
    scripts().insert(frame_failure_script());

    // about:blank is no request, so it passes the filter below unasked.
    const auto return_home = [this, entry_page] {
        if (origin_of(url()) != kAppOrigin) {
            load(entry_page);
        }
    };
    connect(this, &QWebEnginePage::urlChanged, this, return_home, Qt::QueuedConnection);
    load(entry_page);
}

bool AppPage::acceptNavigationRequest(const QUrl& url, NavigationType /*type*/,
                                      bool is_main_frame) {
    // A frame of our own origin could reach its parent's bridge.
    return is_main_frame ? origin_of(url) == kAppOrigin : url.scheme() != to_qt(kAppScheme);
}

void AppPage::javaScriptAlert(const QUrl& /*origin*/, const QString& message) {
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace ostrel
