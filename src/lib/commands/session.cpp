#include "db/session.h"

#include "lib/commands/commands.h"
#include "lib/commands/locked.h"

namespace ostrel {

void add_session_commands(CommandTable& table) {
    table.sync("shop_logout", locked(clear_session));
    table.sync("get_biz_cookie", locked(stored_biz_cookie));
}

} // namespace ostrel
