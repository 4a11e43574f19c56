#pragma once

#include <QObject>
#include <QString>

#include "base/event_sink.h"
#include "lib/app.h"
#include "shell/context/permissions.h"

namespace ostrel {

class MainWindow;

/// The core's end of `window.ostrel`; bridge.js is the page's. Arguments, results and payloads
/// cross as JSON text, because the channel would round 64-bit integers.
class Bridge final : public QObject, public EventSink {
    Q_OBJECT

public:
    Bridge(App& app, const Capability& capability);

    /// Names the window whose page calls. Must come before the event loop runs.
    void attach(MainWindow& window);

    void send(std::string_view event, std::string payload_json) override;

    /// A new page has loaded: forgets what the one before it held.
    Q_INVOKABLE void reset();

    /// An empty `payload` stands for raw bytes, which no command takes.
    Q_INVOKABLE void invoke(const QString& id, const QString& name, const QString& payload);

Q_SIGNALS:
    void answered(const QString& id, bool ok, const QString& text);
    void notified(const QString& subscription, const QString& payload);

private:
    Result<> route(const Call& call, const Respond& respond);

    App& app_;
    const Capability& capability_;
    MainWindow* window_ = nullptr;
    StateRegistry states_;
    CommandTable operations_{states_};
};

} // namespace ostrel
