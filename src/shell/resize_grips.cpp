#include "shell/resize_grips.h"

#include <QMouseEvent>
#include <QWindow>
#include <utility>

namespace ostrel {
namespace {

constexpr int kEdgeWidth = 4;
constexpr int kCornerWidth = 8;

struct GripSpec {
    Qt::Edges edges;
    Qt::CursorShape cursor;
};

/// The corners come last and so lie on top.
constexpr GripSpec kGrips[] = {
    {Qt::LeftEdge, Qt::SizeHorCursor},
    {Qt::RightEdge, Qt::SizeHorCursor},
    {Qt::TopEdge, Qt::SizeVerCursor},
    {Qt::BottomEdge, Qt::SizeVerCursor},
    {Qt::TopEdge | Qt::LeftEdge, Qt::SizeFDiagCursor},
    {Qt::BottomEdge | Qt::RightEdge, Qt::SizeFDiagCursor},
    {Qt::TopEdge | Qt::RightEdge, Qt::SizeBDiagCursor},
    {Qt::BottomEdge | Qt::LeftEdge, Qt::SizeBDiagCursor},
};

} // namespace

class ResizeGrips::Grip final : public QWidget {
public:
    Grip(const GripSpec& spec, QWidget& window) : QWidget(&window), edges_(spec.edges) {
        setCursor(spec.cursor);
    }

    void place(QRect area) {
        const bool is_corner = edges_.testAnyFlags(Qt::LeftEdge | Qt::RightEdge) &&
                               edges_.testAnyFlags(Qt::TopEdge | Qt::BottomEdge);
        const int reach = (is_corner ? kCornerWidth : kEdgeWidth) - 1;
        if (edges_.testFlag(Qt::LeftEdge)) {
            area.setRight(area.left() + reach);
        } else if (edges_.testFlag(Qt::RightEdge)) {
            area.setLeft(area.right() - reach);
        }
        if (edges_.testFlag(Qt::TopEdge)) {
            area.setBottom(area.top() + reach);
        } else if (edges_.testFlag(Qt::BottomEdge)) {
            area.setTop(area.bottom() - reach);
        }
        setGeometry(area);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            window()->windowHandle()->startSystemResize(edges_);
        }
    }

private:
    Qt::Edges edges_;
};

ResizeGrips::ResizeGrips(QWidget& window) : window_(window) {
    for (const GripSpec& spec : kGrips) {
        grips_.push_back(new Grip(spec, window));
    }
}

void ResizeGrips::lay_out() {
    for (Grip* const grip : grips_) {
        grip->place(window_.rect());
        grip->setVisible(!window_.isMaximized());
    }
}

} // namespace ostrel
