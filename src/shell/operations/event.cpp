#include <algorithm>

#include <nlohmann/json.hpp>

#include "shell/context/permissions.h"
#include "shell/convert.h"
#include "shell/operations/operations.h"

namespace ostrel {
namespace {

Result<> check_event_name(std::string_view event) {
    const auto is_allowed = [](char32_t c) {
        return QChar::isLetterOrNumber(c) || c == '-' || c == '/' || c == ':' || c == '_';
    };
    if (!std::ranges::all_of(to_qt(event).toStdU32String(), is_allowed)) {
        return fail("an event name holds only letters, digits, `-`, `/`, `:` and `_`");
    }
    return {};
}

Result<> subscribe(Subscriptions& subscriptions, std::string event, const std::string& id) {
    TRY(check_event_name(event));
    subscriptions.events[id] = std::move(event);
    return {};
}

void unsubscribe(Subscriptions& subscriptions, const std::string& id) {
    subscriptions.events.erase(id);
}

} // namespace

void add_event_operations(CommandTable& table, EventSink& events) {
    // Only the main window has a page that can listen.
    const auto emit_to = [&events](std::string_view target, std::string_view event,
                                   const Json& payload) -> Result<> {
        TRY(check_event_name(event));
        if (target == kMainWindow) {
            events.send(event, payload.dump());
        }
        return {};
    };
    const auto emit_to_all = [emit_to](std::string_view event, const Json& payload) {
        return emit_to(kMainWindow, event, payload);
    };

    const auto event = arg<std::string>("event");
    table.sync("event:listen", event, arg<std::string>("id"), subscribe);
    table.sync("event:unlisten", arg<std::string>("id"), unsubscribe);
    table.sync("event:emit", event, arg<Json>("payload"), emit_to_all);
    table.sync("event:emit_to", arg<std::string>("target"), event, arg<Json>("payload"), emit_to);
}

} // namespace ostrel
