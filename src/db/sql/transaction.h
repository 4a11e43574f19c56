#pragma once

#include <memory>

#include "base/result.h"
#include "db/sql/local_db.h"

namespace ostrel {

/// An immediate transaction that rolls back unless it is committed.
class Transaction {
public:
    static Result<Transaction> begin(LocalDb& db);

    /// Some failures of a statement, a full disk among them, roll the whole transaction back.
    bool is_open() const;

    /// Returns once the changes are on the disk. After a failure it is still to be rolled back.
    Result<> commit();

    /// Undoes the changes now, for a caller who must know that it worked.
    Result<> roll_back();

private:
    struct RollBack {
        void operator()(LocalDb* db) const;
    };

    explicit Transaction(LocalDb& db) : db_(&db) {}

    std::unique_ptr<LocalDb, RollBack> db_;
};

} // namespace ostrel
