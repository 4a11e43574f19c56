#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QWindow>

#include "shell/context/permissions.h"
#include "shell/convert.h"
#include "shell/operations/operations.h"

namespace ostrel {
namespace {

struct Monitor {
    std::string name;
    Position position;
    Size size;
    double scaleFactor = 1;
};
JSON_RECORD(Monitor, JSON_FIELD(name), JSON_FIELD(position), JSON_FIELD(size),
            JSON_FIELD(scaleFactor))

std::optional<Monitor> monitor_of(const QScreen* screen) {
    if (screen == nullptr) {
        return std::nullopt;
    }
    return Monitor{screen->name().toStdString(), to_record(screen->geometry().topLeft()),
                   to_record(screen->size()), screen->devicePixelRatio()};
}

std::vector<Monitor> available_monitors() {
    std::vector<Monitor> monitors;
    for (const QScreen* const screen : QApplication::screens()) {
        monitors.push_back(*monitor_of(screen));
    }
    return monitors;
}

std::vector<std::string> window_labels() {
    std::vector<std::string> labels;
    for (const QWidget* const widget : QApplication::topLevelWidgets()) {
        if (auto label = widget->objectName().toStdString(); APP_CAPABILITY.covers_window(label)) {
            labels.push_back(std::move(label));
        }
    }
    return labels;
}

void add_desktop_queries(CommandTable& table) {
    table.sync("window:available_monitors", available_monitors);
    table.sync("window:primary_monitor", [] { return monitor_of(QApplication::primaryScreen()); });
    table.sync("window:monitor_from_point", arg<double>("x"), arg<double>("y"),
               [](double x, double y) -> std::optional<Monitor> {
                   for (const QScreen* const screen : QApplication::screens()) {
                       if (QRectF(screen->geometry()).contains(x, y)) {
                           return monitor_of(screen);
                       }
                   }
                   return std::nullopt;
               });
    table.sync("window:cursor_position", [] { return to_record(QCursor::pos()); });
    table.sync("window:get_all_windows", window_labels);
    table.sync("window:theme", [] {
        return QApplication::palette().window().color().lightnessF() < 0.5F ? "dark" : "light";
    });
    // Null: only the windows of phones have these.
    table.sync("window:activity_name", [] {});
    table.sync("window:scene_identifier", [] {});
}

void add_queries(CommandTable& table, const QWidget* window) {
    const auto has = [window](Qt::WindowType hint) { return window->windowFlags().testFlag(hint); };
    table.sync("window:title", [=] { return window->windowTitle().toStdString(); });
    table.sync("window:current_monitor", [=] { return monitor_of(window->screen()); });
    table.sync("window:scale_factor", [=] { return window->devicePixelRatio(); });
    table.sync("window:inner_position", [=] { return to_record(window->geometry().topLeft()); });
    table.sync("window:inner_size", [=] { return to_record(window->size()); });
    table.sync("window:outer_position", [=] { return to_record(window->pos()); });
    table.sync("window:outer_size", [=] { return to_record(window->frameSize()); });
    table.sync("window:is_always_on_top", [=] { return has(Qt::WindowStaysOnTopHint); });
    table.sync("window:is_closable", [=] { return has(Qt::WindowCloseButtonHint); });
    table.sync("window:is_decorated", [=] { return !has(Qt::FramelessWindowHint); });
    table.sync("window:is_enabled", [=] { return window->isEnabled(); });
    table.sync("window:is_focused", [=] { return window->isActiveWindow(); });
    table.sync("window:is_fullscreen", [=] { return window->isFullScreen(); });
    table.sync("window:is_maximizable", [=] { return has(Qt::WindowMaximizeButtonHint); });
    table.sync("window:is_maximized", [=] { return window->isMaximized(); });
    table.sync("window:is_minimizable", [=] { return has(Qt::WindowMinimizeButtonHint); });
    table.sync("window:is_minimized", [=] { return window->isMinimized(); });
    table.sync("window:is_resizable",
               [=] { return window->minimumSize() != window->maximumSize(); });
    table.sync("window:is_visible", [=] { return window->isVisible(); });
}

void add_controls(CommandTable& table, QWidget* window) {
    const auto toggle = [=] {
        window->setWindowState(window->windowState() ^ Qt::WindowMaximized);
    };
    table.sync("window:close", [=] { window->close(); });
    table.sync("window:minimize", [=] { window->showMinimized(); });
    table.sync("window:maximize", [=] { window->showMaximized(); });
    table.sync("window:unmaximize", [=] { window->showNormal(); });
    table.sync("window:toggle_maximize", toggle);
    table.sync("window:internal_toggle_maximize", toggle);
    table.sync("window:set_focus", [=] { window->activateWindow(); });
    table.sync("window:start_dragging", [=] {
        // The button may be up by the time the call arrives; the window would stick to the pointer.
        if (QApplication::mouseButtons().testFlag(Qt::LeftButton)) {
            window->windowHandle()->startSystemMove();
        }
    });
}

} // namespace

void add_window_operations(CommandTable& table, QWidget& window) {
    add_desktop_queries(table);
    add_queries(table, &window);
    add_controls(table, &window);
}

} // namespace ostrel
