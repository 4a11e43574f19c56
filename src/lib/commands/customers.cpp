#include "db/customers/links.h"
#include "db/customers/query.h"
#include "db/customers/save.h"
#include "db/layouts.h"
#include "lib/commands/commands.h"
#include "lib/commands/locked.h"

namespace ostrel {

void add_customer_commands(CommandTable& table) {
    const auto kind = arg<std::string>("kind");
    table.sync("db_cust_list", kind, arg<std::optional<std::int64_t>>("customerId"),
               locked(list_cust_rows));
    table.sync("db_cust_detail", arg<std::int64_t>("customerId"), locked(load_cust_detail));
    table.sync("db_cust_upsert", kind, arg<CustRow>("row"), locked(upsert_cust_row));
    table.sync("db_cust_delete", kind, arg<std::vector<std::int64_t>>("ids"),
               locked(delete_cust_rows));
    table.sync("db_todo_customer_id", arg<std::string>("dataType"), arg<std::int64_t>("dataId"),
               locked(find_todo_customer_id));

    const auto page = arg<std::string>("page");
    table.sync("db_get_page_columns", page, locked(get_page_columns));
    table.sync("db_set_page_columns", page, arg<std::string>("value"), locked(set_page_columns));
}

} // namespace ostrel
