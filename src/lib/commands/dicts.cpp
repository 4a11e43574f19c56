#include "base/clock.h"
#include "base/text.h"
#include "db/session.h"
#include "db/settings.h"
#include "dict_sync/dict_sync.h"
#include "filter_items/dictionaries.h"
#include "lib/commands/commands.h"
#include "lib/commands/locked.h"

// The dictionaries, and all that starts their synchronisation.
namespace ostrel {
namespace {

void dict_sync_start(ThreadPool& background, DictSync& sync) {
    background.detach([&sync] { sync.run_dict_sync(today_ymd()); });
}

Result<FilterItemSet> ensure_filter_items(AppState& state, ThreadPool& background, DictSync& sync) {
    TRY_ASSIGN(FilterItemSet items, load_filter_items(*state.db.lock()));
    dict_sync_start(background, sync);
    return items;
}

Result<> set_biz_cookie(AppState& state, ThreadPool& background, DictSync& sync,
                        const std::string& cookie) {
    std::string before;
    {
        const auto db = state.db.lock();
        before = kv_get_or_empty(*db, kBizCookie);
        TRY(kv_set(*db, kBizCookie, cookie));
    }
    if (cookie != before && !is_blank(cookie)) {
        dict_sync_start(background, sync);
    }
    return {};
}

} // namespace

void add_dict_commands(CommandTable& table) {
    table.sync("dict_list", locked(list_dicts));
    table.sync("shop_fetch_dicts", locked(list_dict_options));
    table.sync("ensure_filter_items", ensure_filter_items);
    table.sync("dict_sync_start", dict_sync_start);
    table.sync("set_biz_cookie", arg<std::string>("cookie"), set_biz_cookie);
}

} // namespace ostrel
