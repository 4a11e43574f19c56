#include "db/sql/transaction.h"

#include <sqlite3.h>

namespace ostrel {
namespace {

/// A commit ends it, and so do some failures, a full disk among them.
bool is_in_transaction(const LocalDb& db) {
    return sqlite3_get_autocommit(db.handle()) == 0;
}

} // namespace

void Transaction::RollBack::operator()(LocalDb* db) const {
    if (is_in_transaction(*db)) {
        sqlite3_exec(db->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

Result<Transaction> Transaction::begin(LocalDb& db) {
    TRY(db.execute("BEGIN IMMEDIATE"));
    return Transaction(db);
}

bool Transaction::is_open() const {
    return db_ && is_in_transaction(*db_);
}

Result<> Transaction::commit() {
    TRY(db_->execute("COMMIT"));
    db_.reset();
    return {};
}

Result<> Transaction::roll_back() {
    if (const auto db = std::move(db_); db && is_in_transaction(*db)) {
        TRY(db->execute("ROLLBACK"));
    }
    return {};
}

} // namespace ostrel
