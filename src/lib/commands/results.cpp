#include "db/results.h"

#include "lib/commands/commands.h"
#include "lib/commands/locked.h"

namespace ostrel {
namespace {

Result<std::vector<DetailResult>> list_all_results(LocalDb& db) {
    return list_detail_results(db, std::nullopt);
}

} // namespace

void add_result_commands(CommandTable& table) {
    table.sync("db_list_results", locked(list_all_results));
}

} // namespace ostrel
