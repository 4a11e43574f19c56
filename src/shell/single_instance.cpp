#include "shell/single_instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <chrono>

#include "base/files.h"

namespace ostrel {
namespace {

constexpr std::chrono::seconds kPatience(10);
constexpr int kRetryMilliseconds = 50;

QString address_for(const Path& data_folder) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray::fromStdString(path_text(data_folder)), QCryptographicHash::Sha256);
    return QDir(runtime.isEmpty() ? QDir::tempPath() : runtime)
        .filePath("ostrel-" + digest.toHex().left(12));
}

} // namespace

SingleInstance::SingleInstance(const Path& data_folder)
    : address_(address_for(data_folder)), lock_(address_ + ".lock") {
    lock_.setStaleLockTime(0); // stale only when its process is gone, never by age
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // A start that comes while this one is ending must wait for the lock, not hand over to it.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &server_,
                     &QLocalServer::close);
}

Result<SingleInstance::Role> SingleInstance::claim() {
    // Whoever holds the lock may not listen yet, or may be on its way out: try both in turn.
    for (const QDeadlineTimer deadline(kPatience); !deadline.hasExpired();) {
        if (lock_.tryLock(kRetryMilliseconds)) {
            QLocalServer::removeServer(address_); // left by a process that was killed
            server_.listen(address_);             // without it only the hand-over is lost
            return Role::First;
        }
        if (lock_.error() != QLockFile::LockFailedError) {
            return fail("cannot create {}.lock", address_.toStdString());
        }
        QLocalSocket socket;
        socket.connectToServer(address_);
        if (socket.waitForConnected(kRetryMilliseconds)) {
            return Role::HandedOver;
        }
    }
    return fail("the program is already running but does not answer");
}

void SingleInstance::on_second_start(QObject* receiver, std::function<void()> action) {
    QObject::connect(&server_, &QLocalServer::newConnection, receiver,
                     [this, action = std::move(action)] {
                         while (QLocalSocket* const socket = server_.nextPendingConnection()) {
                             socket->deleteLater();
                         }
                         action();
                     });
}

} // namespace ostrel
