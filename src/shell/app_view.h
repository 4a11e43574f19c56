#pragma once

#include <QWebEngineView>

#include "base/event_sink.h"

namespace ostrel {

/// The view of the program's own page. A page never learns the paths of dropped files, so the view
/// takes those drags itself and reports them as events.
class AppView final : public QWebEngineView {
public:
    AppView(EventSink& events, QWidget* parent) : QWebEngineView(parent), events_(events) {}

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void report(std::string_view name, QDropEvent& event);

    EventSink& events_;
    bool is_dragging_files_ = false;
};

} // namespace ostrel
