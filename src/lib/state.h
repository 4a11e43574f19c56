#pragma once

#include "base/file.h"
#include "base/flag.h"
#include "base/guarded.h"
#include "db/sql/local_db.h"
#include "shop/client.h"
#include "update/state.h"

namespace ostrel {

/// The shared state of the commands. A job takes copies of the flags it uses. Each start of a job
/// clears its cancel flag, so a cancel sent while nothing runs is harmless.
struct AppState {
    AppState(ShopClient client, LocalDb store) : shop(std::move(client)), db(std::move(store)) {}

    const ShopClient shop;
    Flag collect_cancel_flag;
    Flag export_cancel_flag;
    Flag import_cancel_flag;
    Flag import_running_flag;
    Flag clean_cancel_flag;
    Flag clean_running_flag;
    /// Behind the store lock, which is never held across a request or the writing of a workbook.
    Guarded<LocalDb> db;
    /// The result workbook of the last import; empty when there is none.
    Guarded<Path> last_import_result;
};

} // namespace ostrel
