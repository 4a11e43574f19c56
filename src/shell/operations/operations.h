#pragma once

#include <QWidget>
#include <map>
#include <string>

#include "base/event_sink.h"
#include "lib/dispatch/command_table.h"

// The shell's own operations, one function and one file for each area.
namespace ostrel {

/// The event that each of the page's subscriptions waits for, by the id that the page gave it.
struct Subscriptions {
    std::map<std::string, std::string> events;
};

void add_app_operations(CommandTable& table);
void add_dialog_operations(CommandTable& table, QWidget& window);
/// Needs `Subscriptions` as state.
void add_event_operations(CommandTable& table, EventSink& events);
void add_window_operations(CommandTable& table, QWidget& window);

} // namespace ostrel
