#include "shell/folders.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "base/files.h"

namespace ostrel {
namespace {

Path location(QStandardPaths::StandardLocation which) {
    return path_from_text(QStandardPaths::writableLocation(which).toStdString());
}

} // namespace

AppFolders app_folders() {
    return {
        .program = path_from_text(QCoreApplication::applicationDirPath().toStdString()),
        .data = location(QStandardPaths::AppDataLocation),
        .config = location(QStandardPaths::AppConfigLocation),
        .local_data = location(QStandardPaths::AppLocalDataLocation),
    };
}

FileScope page_file_scope() {
    return FileScope({
        location(QStandardPaths::AppDataLocation),
        location(QStandardPaths::AppLocalDataLocation),
        location(QStandardPaths::HomeLocation),
        location(QStandardPaths::DocumentsLocation),
        location(QStandardPaths::DesktopLocation),
        location(QStandardPaths::DownloadLocation),
    });
}

} // namespace ostrel
