// Stands in for a file manager: a small window in the screen's corner, from which the file named
// on the command line can be dragged.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

class DragSource final : public QWidget {
protected:
    void mousePressEvent(QMouseEvent* /*event*/) override {
        auto* const file = new QMimeData;
        file->setUrls({QUrl::fromLocalFile(QApplication::arguments().last())});
        auto* const drag = new QDrag(this);
        drag->setMimeData(file);
        drag->exec(Qt::CopyAction | Qt::MoveAction);
    }
};

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    DragSource source;
    source.setWindowFlags(Qt::FramelessWindowHint);
    source.setWindowTitle("Drag source");
    source.setGeometry(0, 0, 60, 60);
    source.show();
    return QApplication::exec();
}
