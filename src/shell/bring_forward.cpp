#include "shell/bring_forward.h"

#ifdef _WIN32
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace ostrel {
namespace {

#ifdef _WIN32

void to_top(HWND window) {
    BringWindowToTop(window);
    SetForegroundWindow(window);
    SetActiveWindow(window);
}

/// Windows lets a process take the foreground only from the thread that has it, so the two
/// threads' input is joined for the moment.
void take_foreground(QWidget& widget) {
    const auto window = reinterpret_cast<HWND>(widget.winId());
    if (window == nullptr) {
        return;
    }
    if (IsIconic(window)) {
        ShowWindow(window, SW_RESTORE);
    } else if (!IsWindowVisible(window)) {
        ShowWindow(window, SW_SHOW);
    }
    const HWND foreground = GetForegroundWindow();
    const DWORD foreground_thread =
        foreground == nullptr ? 0 : GetWindowThreadProcessId(foreground, nullptr);
    const DWORD own_thread = GetCurrentThreadId();
    if (foreground_thread == 0 || foreground_thread == own_thread) {
        to_top(window);
        return;
    }
    const bool attached = AttachThreadInput(own_thread, foreground_thread, TRUE) != FALSE;
    to_top(window);
    if (attached) {
        AttachThreadInput(own_thread, foreground_thread, FALSE);
    }
}

#else

/// Elsewhere the window manager grants what Qt asks.
void take_foreground(QWidget& /*window*/) {}

#endif

} // namespace

void bring_forward(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    take_foreground(window);
}

} // namespace ostrel
