#pragma once

#include <QWebEnginePage>
#include <QWebEngineSettings>

namespace ostrel {

/// A page of somebody else's. It has no bridge, and can start no other program.
class SitePage : public QWebEnginePage {
public:
    explicit SitePage(QWebEngineProfile& profile) : QWebEnginePage(&profile) {
        settings()->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    }

protected:
    /// The engine would copy a site's console to ours, and sites log customers' data.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel /*level*/, const QString& /*text*/,
                                  int /*line*/, const QString& /*source*/) override {}
};

} // namespace ostrel
