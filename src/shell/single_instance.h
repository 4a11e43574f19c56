#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>

#include "base/file.h"
#include "base/result.h"

namespace ostrel {

/// Keeps to one running program per data folder. A lock file decides who is first, and a local
/// socket carries the hand-over.
class SingleInstance {
public:
    enum class Role { First, HandedOver };

    explicit SingleInstance(const Path& data_folder);

    /// Becomes the first instance, or tells the first that the program was started again.
    Result<Role> claim();

    /// Calls `action` on each later start, for as long as `receiver` lives.
    void on_second_start(QObject* receiver, std::function<void()> action);

private:
    QString address_;
    QLockFile lock_;
    QLocalServer server_;
};

} // namespace ostrel
