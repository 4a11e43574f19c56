#include "lib/commands/commands.h"
#include "lib/state.h"

namespace ostrel {
namespace {

/// Takes no lock and does not wait: the job looks at its flag between two items.
template <class State>
auto sets(Flag State::*flag) {
    return [flag](State& state) { (state.*flag).set(); };
}

} // namespace

void add_cancel_commands(CommandTable& table) {
    table.sync("cancel_collect", sets(&AppState::collect_cancel_flag));
    table.sync("cancel_export", sets(&AppState::export_cancel_flag));
    table.sync("import_cancel", sets(&AppState::import_cancel_flag));
    table.sync("data_clean_cancel", sets(&AppState::clean_cancel_flag));
    table.sync("cancel_update_download", sets(&UpdateState::download_cancel_flag));
}

} // namespace ostrel
