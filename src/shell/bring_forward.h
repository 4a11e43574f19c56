#pragma once

#include <QWidget>

namespace ostrel {

/// Gives a window the keyboard, whether it was hidden, minimised or covered, also by another
/// program's window.
void bring_forward(QWidget& window);

} // namespace ostrel
