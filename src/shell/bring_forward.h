#pragma once

#include <QWidget>

namespace ostrel {

/// Gives a window the keyboard, whether it was hidden, minimised or covered.
inline void bring_forward(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace ostrel
