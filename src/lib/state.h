#pragma once

#include <mutex>
#include <optional>

#include "base/file.h"
#include "base/flag.h"
#include "base/guarded.h"
#include "db/sql/local_db.h"
#include "shop/client.h"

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
    /// Behind the store lock, which is never held across a request or the writing of a file.
    Guarded<LocalDb> db;
    /// The result workbook of the last import; empty when there is none.
    Guarded<Path> last_import_result;
};

/// The shared state of the update check and the installer download.
struct UpdateState {
    /// Held for the length of a check, so that checks run one after another.
    std::mutex check_lock;
    Guarded<std::optional<Path>> downloaded_installer;
    Flag download_running_flag;
    Flag download_cancel_flag;
};

} // namespace ostrel
