#include "db/sql/transaction.h"

#include <sqlite3.h>

namespace ostrel {

void Transaction::RollBack::operator()(LocalDb* db) const {
    // A commit has ended it already, and so have some failures, a full disk among them.
    if (sqlite3_get_autocommit(db->handle()) == 0) {
        sqlite3_exec(db->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

Result<Transaction> Transaction::begin(LocalDb& db) {
    TRY(db.execute("BEGIN IMMEDIATE"));
    return Transaction(db);
}

Result<> Transaction::commit() {
    const auto db = std::move(db_);
    TRY(db->execute("COMMIT"));
    return {};
}

} // namespace ostrel
