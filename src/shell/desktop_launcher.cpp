#include "shell/desktop_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "base/files.h"
#include "shell/bring_forward.h"
#include "shell/convert.h"
#include "shell/site_page.h"

namespace ostrel {
namespace {

/// No shell comes between: each argument arrives as it is.
Result<> start_detached(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!process.startDetached()) {
        return fail(process.errorString().toStdString());
    }
    return {};
}

class CustomerServiceWindow final : public QWidget {
public:
    explicit CustomerServiceWindow(const QUrl& url) {
        setObjectName("customer-service");
        setWindowTitle("联系客服");
        setAttribute(Qt::WA_DeleteOnClose);
        resize(900, 680);
        (new QVBoxLayout(this))->setContentsMargins({});
        layout()->addWidget(&view_);
        view_.setContextMenuPolicy(Qt::NoContextMenu);
        view_.setPage(&page_);
        page_.load(url);
    }

private:
    // Each of these must outlive those below it.
    QWebEngineProfile profile_; // without a name, it lives in memory
    SitePage page_{profile_};
    QWebEngineView view_;
};

} // namespace

Result<> DesktopLauncher::show_in_file_manager(const Path& path) {
    const QFileInfo place(to_qt(path_text(path)));
#ifdef Q_OS_WIN
    const QString native = QDir::toNativeSeparators(place.absoluteFilePath());
    return start_detached("explorer.exe",
                          place.isDir() ? QStringList{native} : QStringList{"/select,", native});
#else
    // Given a file, it would open that.
    return start_detached("xdg-open",
                          {place.isDir() ? place.absoluteFilePath() : place.absolutePath()});
#endif
}

Result<> DesktopLauncher::start_program(const Path& path) {
    return start_detached(to_qt(path_text(path)), {});
}

void DesktopLauncher::open_customer_service(const std::string& url) {
    if (!customer_service_) {
        customer_service_ = new CustomerServiceWindow(QUrl(to_qt(url)));
    }
    bring_forward(*customer_service_);
}

void DesktopLauncher::exit_after(std::chrono::milliseconds delay) {
    QTimer::singleShot(delay, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
}

} // namespace ostrel
