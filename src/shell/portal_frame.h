#pragma once

#include <QNetworkCookie>
#include <QWidget>
#include <atomic>
#include <memory>

#include "base/event_sink.h"
#include "base/guarded.h"
#include "portal/view.h"

namespace ostrel {

/// The place of the portal view in the main window. It has no bridge, and keeps nothing on the
/// disk. The engine behind it is started on first use.
class PortalFrame final : public QWidget, public PortalView {
public:
    PortalFrame(EventSink& events, QWidget* parent);
    ~PortalFrame() override;

    void show_at(ViewRect rect) override;
    void park() override;
    void navigate(const std::string& url) override;
    void reset(const std::string& url) override;

    std::optional<std::string> address() override;
    std::vector<Cookie> cookies() override;
    std::uint64_t generation() override { return generation_; }
    std::future<ScriptAnswer> evaluate(std::string expression) override;

    /// Ends the view for good and releases whoever waits for it. Nothing would, once the event loop
    /// has stopped.
    void shut_down();

private:
    struct Browser;

    /// What other threads may ask for, copied here as it changes.
    struct Mirror {
        std::optional<std::string> address;
        std::vector<QNetworkCookie> cookies;
    };

    void open_browser();
    void close_browser();
    void mirror_cookie(const QNetworkCookie& cookie, bool is_added);
    void on_biz_page_load();
    void on_biz_new_window(const QUrl& url);

    EventSink& events_;
    Guarded<Mirror> mirror_;
    std::atomic<std::uint64_t> generation_ = 0;
    std::unique_ptr<Browser> browser_;
};

} // namespace ostrel
