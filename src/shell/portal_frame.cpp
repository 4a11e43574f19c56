#include "shell/portal_frame.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QVBoxLayout>
#include <QWebEngineCookieStore>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include "json/write.h"
#include "portal/addresses.h"
#include "portal/embed.h"
#include "shell/convert.h"
#include "shell/site_page.h"

namespace ostrel {
namespace {

std::string to_text(const QUrl& url) {
    return url.toEncoded().toStdString();
}

class EmbeddedPage final : public SitePage {
public:
    explicit EmbeddedPage(QWebEngineProfile& profile) : SitePage(profile) {
        profile.setHttpUserAgent(to_qt(kPortalUserAgent));

        QWebEngineScript script;
        script.setSourceCode(to_qt(biz_start_script()));
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        scripts().insert(script);
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType /*type*/,
                                 bool is_main_frame) override {
        return !is_main_frame || allow_biz_navigation(to_text(url));
    }
};

/// An expression with no value, or one that never ran, leaves the promise to be broken.
void settle(std::promise<ScriptAnswer>& promise, const QVariantList& origin_and_value) {
    if (origin_and_value.size() == 2) {
        // Qt writes no bare value as JSON, so it is written as a list and unwrapped.
        const QJsonDocument list(QJsonArray::fromVariantList(origin_and_value.mid(1)));
        const QByteArray value = list.toJson(QJsonDocument::Compact).sliced(1).chopped(1);
        promise.set_value({origin_and_value[0].toString().toStdString(), value.toStdString()});
    }
}

} // namespace

/// Each member must outlive those below it.
struct PortalFrame::Browser {
    QWebEngineProfile profile; // without a name, it lives in memory
    EmbeddedPage page{profile};
    QWebEngineView view;
    /// Receives the signals of the others, so that none arrives while they are taken apart.
    QObject listener;
};

PortalFrame::PortalFrame(EventSink& events, QWidget* parent) : QWidget(parent), events_(events) {
    (new QVBoxLayout(this))->setContentsMargins({});
    hide();
}

PortalFrame::~PortalFrame() = default;

void PortalFrame::show_at(ViewRect rect) {
    if (!browser_) {
        open_browser();
    }
    setGeometry(rect.x, rect.y, rect.width, rect.height);
    show();
}

void PortalFrame::park() {
    // Left to Qt, the keyboard would move on as by Tab, and leave the dialog that has just opened.
    if (isAncestorOf(window()->focusWidget())) {
        window()->setFocus();
    }
    hide();
}

void PortalFrame::navigate(const std::string& url) {
    browser_->page.load(QUrl(to_qt(url)));
}

// Deleting cookies and leaving a page both take their time, during which a probe would still find
// the agent. A new browser has nothing from its first moment.
void PortalFrame::reset(const std::string& url) {
    if (browser_) {
        close_browser();
        open_browser();
        navigate(url);
    }
    ++generation_;
}

std::optional<std::string> PortalFrame::address() {
    return mirror_.lock()->address;
}

std::vector<Cookie> PortalFrame::cookies() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto mirror = mirror_.lock();
    std::vector<Cookie> cookies;
    for (const QNetworkCookie& cookie : mirror->cookies) {
        if (cookie.isSessionCookie() || cookie.expirationDate() > now) {
            cookies.push_back({cookie.name().toStdString(), cookie.value().toStdString(),
                               cookie.domain().toStdString()});
        }
    }
    return cookies;
}

std::future<ScriptAnswer> PortalFrame::evaluate(std::string expression) {
    const auto promise = std::make_shared<std::promise<ScriptAnswer>>();
    std::future<ScriptAnswer> answer = promise->get_future();
    // No page can redefine `location`, so this names the document that truly answers.
    const auto run = [this, promise, script = to_qt("[location.origin, " + expression + "]")] {
        browser_->page.runJavaScript(
            script, [promise](const QVariant& value) { settle(*promise, value.toList()); });
    };
    if (const auto mirror = mirror_.lock(); mirror->address) {
        QMetaObject::invokeMethod(&browser_->listener, run, Qt::QueuedConnection);
    }
    return answer;
}

void PortalFrame::shut_down() {
    close_browser();
}

void PortalFrame::open_browser() {
    browser_ = std::make_unique<Browser>();
    auto& [profile, page, view, listener] = *browser_;
    view.setPage(&page);
    layout()->addWidget(&view);
    mirror_.lock()->address = "";

    connect(profile.cookieStore(), &QWebEngineCookieStore::cookieAdded, &listener,
            [this](const QNetworkCookie& cookie) { mirror_cookie(cookie, true); });
    connect(profile.cookieStore(), &QWebEngineCookieStore::cookieRemoved, &listener,
            [this](const QNetworkCookie& cookie) { mirror_cookie(cookie, false); });
    connect(&page, &QWebEnginePage::urlChanged, &listener,
            [this](const QUrl& url) { mirror_.lock()->address = to_text(url); });
    connect(&page, &QWebEnginePage::loadFinished, &listener, [this] { on_biz_page_load(); });
    connect(
        &page, &QWebEnginePage::newWindowRequested, &listener,
        [this](QWebEngineNewWindowRequest& request) { on_biz_new_window(request.requestedUrl()); });
}

void PortalFrame::close_browser() {
    *mirror_.lock() = {}; // from here on no other thread reaches for the browser
    browser_.reset();
}

void PortalFrame::mirror_cookie(const QNetworkCookie& cookie, bool is_added) {
    const auto mirror = mirror_.lock();
    std::erase_if(mirror->cookies,
                  [&](const QNetworkCookie& old) { return old.hasSameIdentifier(cookie); });
    if (is_added) {
        mirror->cookies.push_back(cookie);
    }
}

void PortalFrame::on_biz_page_load() {
    browser_->page.runJavaScript(to_qt(biz_page_script()));
    events_.send("biz-url-changed", json::write(to_text(browser_->page.url())));
}

/// The new window is never opened: the view itself goes there.
void PortalFrame::on_biz_new_window(const QUrl& url) {
    const std::string target = to_text(url);
    if (!is_local_or_blank_url(target) && allow_biz_navigation(target)) {
        QMetaObject::invokeMethod(
            &browser_->listener, [this, target] { navigate(target); }, Qt::QueuedConnection);
        events_.send("biz-url-changed", json::write(target));
    }
}

} // namespace ostrel
