/*
 * Takes over drags that carry local files and reports them as JSON events, and replaces the
 * engine's context menu with a short one for editing. dragEnterEvent decides who handles a drag,
 * and the move, leave and drop handlers follow its flag, so one drag is not split between this
 * view and the engine.
 */
#include "shell/app_view.h"

#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QWebEngineContextMenuRequest>

#include "json/write.h"
#include "shell/convert.h"

namespace ostrel {
namespace {

struct FileDrag {
    std::vector<std::string> paths;
    Position position;
};
JSON_RECORD(FileDrag, JSON_FIELD(paths), JSON_FIELD(position))

std::vector<std::string> local_paths(const QDropEvent& event) {
    std::vector<std::string> paths;
    for (const QUrl& url : event.mimeData()->urls()) {
        // Web links are left out; a drag with nothing else goes to the engine.
        if (url.isLocalFile()) {
            paths.push_back(QDir::toNativeSeparators(url.toLocalFile()).toStdString());
        }
    }
    return paths;
}

} // namespace

void AppView::dragEnterEvent(QDragEnterEvent* event) {
    // Kept in a member because a leave event carries no data to decide by.
    is_dragging_files_ = !local_paths(*event).empty();
    is_dragging_files_ ? report("window:drag-enter", *event)
                       : QWebEngineView::dragEnterEvent(event);
}

void AppView::dragMoveEvent(QDragMoveEvent* event) {
    is_dragging_files_ ? report("window:drag-over", *event) : QWebEngineView::dragMoveEvent(event);
}

void AppView::dragLeaveEvent(QDragLeaveEvent* event) {
    is_dragging_files_ ? events_.send("window:drag-leave", "null")
                       : QWebEngineView::dragLeaveEvent(event);
}

void AppView::dropEvent(QDropEvent* event) {
    is_dragging_files_ ? report("window:drag-drop", *event) : QWebEngineView::dropEvent(event);
}

void AppView::report(std::string_view name, QDropEvent& event) {
    // Accepting a move would let the file manager delete the user's file.
    event.setDropAction(Qt::CopyAction);
    // Qt sends moves and the drop only to a widget that accepted the enter event.
    event.accept();
    events_.send(name,
                 json::write(FileDrag{local_paths(event), to_record(event.position().toPoint())}));
}

/// The editing half of the engine's menu; its other half navigates and saves the page.
void AppView::contextMenuEvent(QContextMenuEvent* event) {
    // On the heap because popup() returns while the menu is still open.
    auto* const menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](const char* label, QWebEnginePage::WebAction action) {
        menu->addAction(label, this, [this, action] { triggerPageAction(action); });
    };
    if (lastContextMenuRequest()->isContentEditable()) {
        add("剪切", QWebEnginePage::Cut);
        add("复制", QWebEnginePage::Copy);
        add("粘贴", QWebEnginePage::Paste);
        add("全选", QWebEnginePage::SelectAll);
    } else if (hasSelection()) {
        add("复制", QWebEnginePage::Copy);
    }
    // An empty menu is never shown and so never closed, which means WA_DeleteOnClose would not
    // free it.
    menu->isEmpty() ? menu->deleteLater() : menu->popup(event->globalPos());
}

} // namespace ostrel
