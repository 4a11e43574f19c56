#include "shell/run.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QThread>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "base/identity.h"
#include "lib/app.h"
#include "shell/asset_handler.h"
#include "shell/bridge.h"
#include "shell/context/shell_context.h"
#include "shell/convert.h"
#include "shell/desktop_launcher.h"
#include "shell/folders.h"
#include "shell/main_window.h"
#include "shell/single_instance.h"

namespace ostrel {
namespace {

constexpr int kSetupFailed = 1;
constexpr int kShellFailed = 101;

constexpr unsigned kContextStackSize = 8 * 1024 * 1024;
constexpr std::chrono::seconds kShutDownGrace(2);

int report(int status, std::string_view text) {
    std::cerr << text << '\n';
    return status;
}

/// Qt aborts when it cannot start, without a display for one; this gives that an exit status.
void report_qt_message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    std::cerr << qFormatLogMessage(type, context, message).toStdString() << '\n';
    if (type == QtFatalMsg) {
        std::_Exit(kShellFailed);
    }
}

Result<ShellContext> build_context_on_big_stack(const EmbeddedAssets& assets) {
    Result<ShellContext> context = fail("unable to create thread with 8MiB stack");
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        context = fail("the shell context failed during creation");
        if (auto built = build_shell_context(assets)) {
            context = std::move(built);
        }
    }));
    thread->setObjectName("shell-context");
    thread->setStackSize(kContextStackSize);
    thread->start();
    thread->wait();
    return context;
}

/// Hears every window of the program being asked to close. Dialogs carry no label.
class CloseListener final : public QObject {
public:
    CloseListener(App& app, const Capability& capability) : app_(app), capability_(capability) {
        QApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Close &&
            capability_.covers_window(target->objectName().toStdString())) {
            if (auto* const main = dynamic_cast<MainWindow*>(target)) {
                app_.cancel_jobs();         // signing out needs the store, which one may hold
                main->portal().shut_down(); // or signing out would load the login page
            }
            app_.clear_session_on_close_request();
        }
        return false;
    }

private:
    App& app_;
    const Capability& capability_;
};

int run_window(const ShellContext& context, const AppFolders& folders, SingleInstance& instance) {
    App app(folders);
    CloseListener close_listener(app, context.capability);
    Bridge bridge(app, context.capability);
    auto window = std::make_unique<MainWindow>(context, bridge);
    DesktopLauncher launcher;
    bridge.attach(*window);
    instance.on_second_start(window.get(), [main = window.get()] { main->focus_main_window(); });
    window->show();

    // Calls reach the core through the event loop, so none is served before this has returned.
    if (const Result<> ready = app.setup_app({bridge, window->portal(), launcher}); !ready) {
        return report(kSetupFailed, "Failed to setup app: " + ready.error());
    }
    const int status = QApplication::exec();

    window->portal().shut_down();
    if (!app.shut_down(kShutDownGrace)) {
        // A job that hangs must not keep the process alive. Nothing is lost: whatever was answered
        // is on the disk, and what was not is never half applied.
        std::_Exit(status);
    }
    window.reset(); // writes out the page's local storage
    return status;
}

} // namespace

int run(char* program_name, const EmbeddedAssets& assets) {
    qInstallMessageHandler(report_qt_message);
    QLoggingCategory::setFilterRules("qt.webenginecontext*=false"); // a banner on every start
    const Result<ShellContext> context = build_context_on_big_stack(assets);
    if (!context) {
        return report(kShellFailed, context.error());
    }

    AssetHandler::register_scheme();
    QApplication::setApplicationName(to_qt(kIdentifier)); // names the folders
    QApplication::setApplicationDisplayName(to_qt(kProductName));
    QApplication::setApplicationVersion(to_qt(kVersion));

    // Qt and Chromium would act on arguments, so they are given none.
    int argc = 1;
    char* argv[] = {program_name, nullptr};
    const QApplication application(argc, argv);
    QApplication::setWindowIcon(to_icon(context->window_icon));

    const AppFolders folders = app_folders();
    SingleInstance instance(folders.data);
    const Result<SingleInstance::Role> role = instance.claim();
    if (!role) {
        return report(kShellFailed, role.error());
    }
    return *role == SingleInstance::Role::First ? run_window(*context, folders, instance) : 0;
}

} // namespace ostrel
