#pragma once

#include <QUrl>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace ostrel {

/// The program's own page: the only one that has the bridge, and so never leaves its origin.
class AppPage final : public QWebEnginePage {
public:
    AppPage(QWebEngineProfile& profile, QObject& bridge, const QUrl& entry_page);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool is_main_frame) override;
    void javaScriptAlert(const QUrl& origin, const QString& message) override;

private:
    QWebChannel channel_;
};

} // namespace ostrel
