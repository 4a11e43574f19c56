#pragma once

#include <QWidget>

namespace ostrel {

/// Brings a window in front of another program's. Windows lets a process take the foreground
/// only from the thread that has it, so there the two threads' input is joined for the moment.
/// Elsewhere the window manager grants what `bring_forward` asks.
void take_foreground(QWidget& window);

} // namespace ostrel
