#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <chrono>

#include "json/write.h"
#include "shell/bridge.h"
#include "shell/bring_forward.h"
#include "shell/convert.h"

namespace ostrel {
namespace {

constexpr std::chrono::seconds kTimeToSave(2);

QWebEngineProfile& serving(QWebEngineProfile& profile, AssetHandler& assets) {
    profile.installUrlSchemeHandler(to_qt(kAppScheme).toUtf8(), &assets);
    profile.setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    return profile;
}

} // namespace

MainWindow::MainWindow(const ShellContext& context, Bridge& bridge)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinMaxButtonsHint |
                           Qt::WindowCloseButtonHint),
      events_(bridge),
      assets_(context),
      profile_(to_qt(context.window.label)), // a named profile keeps local storage between runs
      page_(serving(profile_, assets_), bridge,
            to_qt(kAppOrigin) + to_qt(context.window.entry_page)),
      view_(bridge, this),
      portal_(bridge, this),
      grips_(*this) {
    const WindowSpec& spec = context.window;
    setObjectName(to_qt(spec.label));
    setWindowTitle(to_qt(spec.title));
    setMinimumSize(spec.minimum_size.width, spec.minimum_size.height);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                    {spec.size.width, spec.size.height},
                                    screen()->availableGeometry()));
    view_.setPage(&page_);
    setFocusProxy(&view_);
    setFocus();
}

void MainWindow::focus_main_window() {
    bring_forward(*this);
    QApplication::alert(this);
}

// The page saves a cell a moment after the last keystroke. It closes the window itself once it has;
// the timer is for a page that cannot.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        event->ignore();
        events_.send("window:close-requested", "null");
        QTimer::singleShot(kTimeToSave, this, [this] { close(); });
    }
}

bool MainWindow::event(QEvent* event) {
    // The state may change after the size has, and the page must hear of the later of the two.
    if (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange) {
        view_.setGeometry(rect());
        grips_.lay_out();
        events_.send("window:resized", json::write(to_record(size())));
    }
    return QWidget::event(event);
}

} // namespace ostrel
