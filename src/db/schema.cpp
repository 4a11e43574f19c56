#include "db/schema.h"

#include <algorithm>

#include "db/cache.h"
#include "db/cart.h"
#include "db/customers/dict_labels.h"
#include "db/customers/kinds.h"
#include "db/dict.h"
#include "db/history.h"
#include "db/owner.h"
#include "db/results.h"
#include "db/session.h"
#include "db/settings.h"
#include "db/todos.h"

namespace ostrel {
namespace {

/// The settings come first: they say whose the rows of the others are.
std::vector<TableSpec> all_tables() {
    return concat({settings_table(), session_table(), dict_table(), cache_table(), cart_table(),
                   history_table(), results_table(), todo_table()},
                  cust_tables());
}

/// Rows from before their table had owners go to whoever used the program last.
Result<> adopt_ownerless_rows(LocalDb& db, const TableSpec& table) {
    if (std::ranges::count(table.columns, "owner_uid", &ColumnSpec::name) > 0) {
        TRY(db.execute(fmt::format("UPDATE {} SET owner_uid = ? WHERE owner_uid = ''", table.name),
                       {data_owner_uid(db)}));
    }
    return {};
}

Result<> translate_sex_codes(LocalDb& db, std::string_view table) {
    TRY(db.execute(fmt::format(
        "UPDATE {} SET client_sex = iif(upper(trim(client_sex)) IN ('M', 'MALE'), '男', '女') "
        "WHERE upper(trim(client_sex)) IN ('M', 'MALE', 'F', 'FEMALE')",
        table)));
    return {};
}

} // namespace

Result<> migrate(LocalDb& db) {
    for (const TableSpec& table : all_tables()) {
        TRY(ensure_table(db, table));
        TRY(adopt_ownerless_rows(db, table));
    }
    TRY(translate_sex_codes(db, "cache_clients"));
    TRY(translate_sex_codes(db, "cart_items"));
    TRY(number_earlier_saves(db));
    return normalize_cust_dict_labels(db);
}

} // namespace ostrel
