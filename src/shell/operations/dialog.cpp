#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

#include "base/identity.h"
#include "shell/convert.h"
#include "shell/operations/operations.h"

namespace ostrel {
namespace {

struct DialogFilter {
    std::string name;
    /// Without the point.
    std::vector<std::string> extensions;
};
JSON_RECORD(DialogFilter, JSON_FIELD(name).required(), JSON_FIELD(extensions).required())

struct FileDialogOptions {
    std::string title;
    /// A file name alone is offered in the user's documents.
    std::string defaultPath;
    std::vector<DialogFilter> filters;
    bool multiple = false;
    bool directory = false;
};
JSON_RECORD(FileDialogOptions, JSON_FIELD(title), JSON_FIELD(defaultPath), JSON_FIELD(filters),
            JSON_FIELD(multiple), JSON_FIELD(directory))

struct MessageOptions {
    std::string message;
    std::string title = std::string(kProductName);
    /// "info", "warning" or "error".
    std::string kind;
};
JSON_RECORD(MessageOptions, JSON_FIELD(message).required(), JSON_FIELD(title), JSON_FIELD(kind))

/// Shows the dialog without a nested event loop, and replies with `answer()` once it is accepted.
Deferred ask(QDialog* dialog, std::function<std::string()> answer) {
    return {[dialog, answer = std::move(answer)](const Respond& respond) {
        QObject::connect(dialog, &QDialog::finished, dialog, [=](int outcome) {
            respond(outcome == QDialog::Accepted ? answer() : "null");
            dialog->deleteLater();
        });
        dialog->open();
    }};
}

QFileDialog* new_file_dialog(QWidget& window, const FileDialogOptions& options) {
    QStringList filters;
    for (const DialogFilter& filter : options.filters) {
        filters << to_qt(
            fmt::format("{} (*.{})", filter.name, fmt::join(filter.extensions, " *.")));
    }
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QDir start = documents.exists() ? documents : QDir::home();
    return new QFileDialog(&window, to_qt(options.title),
                           start.absoluteFilePath(to_qt(options.defaultPath)), filters.join(";;"));
}

Deferred ask_for_paths(QFileDialog* dialog, bool as_list) {
    return ask(dialog, [dialog, as_list] {
        std::vector<std::string> paths;
        for (const QString& path : dialog->selectedFiles()) {
            paths.push_back(QDir::toNativeSeparators(path).toStdString());
        }
        return as_list ? json::write(paths) : paths.empty() ? "null" : json::write(paths.front());
    });
}

Deferred open_dialog(QWidget& window, const FileDialogOptions& options) {
    QFileDialog* const dialog = new_file_dialog(window, options);
    const auto files = options.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile;
    dialog->setFileMode(options.directory ? QFileDialog::Directory : files);
    return ask_for_paths(dialog, options.multiple);
}

Deferred save_dialog(QWidget& window, const FileDialogOptions& options) {
    QFileDialog* const dialog = new_file_dialog(window, options);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    if (!options.filters.empty() && !options.filters.front().extensions.empty()) {
        dialog->setDefaultSuffix(to_qt(options.filters.front().extensions.front()));
    }
    return ask_for_paths(dialog, false);
}

Deferred message_dialog(QWidget& window, const MessageOptions& options) {
    const QMessageBox::Icon icon = options.kind == "error"     ? QMessageBox::Critical
                                   : options.kind == "warning" ? QMessageBox::Warning
                                                               : QMessageBox::Information;
    auto* const box = new QMessageBox(icon, to_qt(options.title), to_qt(options.message),
                                      QMessageBox::Ok, &window);
    box->setTextFormat(Qt::PlainText);
    return ask(box, [] { return "null"; });
}

} // namespace

void add_dialog_operations(CommandTable& table, QWidget& window) {
    const auto add = [&]<class Options>(const char* name,
                                        Deferred (*show)(QWidget&, const Options&)) {
        table.sync(name, arg<Options>("options"),
                   [&window, show](const Options& options) { return show(window, options); });
    };
    add("dialog:open", open_dialog);
    add("dialog:save", save_dialog);
    add("dialog:message", message_dialog);
}

} // namespace ostrel
