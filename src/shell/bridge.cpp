/*
 * Carries calls from the page to the program's commands, and replies and events back. invoke()
 * passes a call to route(), which checks permission and picks a command table; answers and events
 * are then posted to the event loop and leave as signals. attach() must come before the first
 * call, since route() reads the window.
 */
#include "shell/bridge.h"

#include "shell/context/file_operations.h"
#include "shell/convert.h"
#include "shell/folders.h"
#include "shell/main_window.h"
#include "shell/operations/operations.h"

namespace ostrel {

Bridge::Bridge(App& app, const Capability& capability) : app_(app), capability_(capability) {
    // Later code uses what find() returns without a check, so these states must be registered
    // here.
    states_.manage<Subscriptions>();
    states_.manage<OpenFiles>();
    states_.manage<FileScope>(page_file_scope());
}

void Bridge::attach(MainWindow& window) {
    window_ = &window;
    add_app_operations(operations_);
    add_dialog_operations(operations_, window);
    add_event_operations(operations_, *this);
    add_file_operations(operations_);
    add_window_operations(operations_, window);
}

// Events and replies share one queue, so the page sees them in the order in which they were made.
void Bridge::send(std::string_view event, std::string payload_json) {
    const auto deliver = [this, event = std::string(event), payload = std::move(payload_json)] {
        // Subscriptions are looked up on delivery, not on sending, so events still queued when
        // reset() runs reach none of the old page's subscriptions. Two subscriptions to one event
        // get a signal each.
        for (const auto& [subscription, name] : states_.find<Subscriptions>()->events) {
            if (name == event) {
                Q_EMIT notified(to_qt(subscription), to_qt(payload));
            }
        }
    };
    QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
}

void Bridge::reset() {
    states_.find<Subscriptions>()->events.clear();
    states_.find<OpenFiles>()->files.clear();
}

void Bridge::invoke(const QString& id, const QString& name, const QString& payload) {
    const Respond respond = [this, id](const Reply& reply) {
        // Copies the id and text, because `reply` may be gone when this runs.
        const auto deliver = [this, id, ok = reply.has_value(),
                              text = to_qt(reply ? *reply : reply.error())] {
            Q_EMIT answered(id, ok, text);
        };
        QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
    };
    const Call call{name.toStdString(),
                    payload.isEmpty() ? std::nullopt : std::optional(payload.toStdString())};
    if (const Result<> routed = route(call, respond); !routed) {
        // Refused and unknown commands are answered too, under the same id.
        respond(fail(routed.error()));
    }
}

Result<> Bridge::route(const Call& call, const Respond& respond) {
    // Comes before either table is consulted, so operations and app commands pass the same check.
    TRY(capability_.admit({origin_of(window_->page_url()), window_->objectName().toStdString()},
                          call.command));
    if (is_operation(call.command)) {
        if (!operations_.dispatch_command(call, respond)) {
            return fail("{} is not supported", call.command);
        }
    } else if (!app_.dispatch_command(call, respond)) {
        return fail("Command {} not found", call.command);
    }
    return {};
}

} // namespace ostrel
