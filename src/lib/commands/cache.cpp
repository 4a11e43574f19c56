#include "db/cache.h"

#include "db/history.h"
#include "lib/commands/commands.h"
#include "lib/commands/locked.h"

namespace ostrel {
namespace {

Result<> save_batch(LocalDb& db, const CacheBatchSave& batch) {
    return save_cache_batch(db, batch.batchId, batch.items);
}

} // namespace

void add_cache_commands(CommandTable& table) {
    table.sync("db_list_cache", locked(list_cache_clients));
    table.sync("db_save_cache_batch", arg<CacheBatchSave>("batch"), locked(save_batch));
    table.sync("db_clear_cache", locked(clear_cache_clients));
    table.sync("db_cache_count", locked(count_cache_clients));
    table.sync("db_list_history", locked(list_collect_history));
    table.sync("db_append_history", arg<CollectHistoryEntry>("entry"),
               locked(append_collect_history));
}

} // namespace ostrel
