#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "db/sql/transaction.h"

namespace ostrel {

/// Runs a statement that takes the owner and an id for each of the ids, all or nothing, and gives
/// the number of rows deleted.
template <class Id>
Result<std::int32_t> delete_each(LocalDb& db, std::string_view sql, std::string_view owner,
                                 const std::vector<Id>& ids) {
    TRY_ASSIGN(Transaction transaction, Transaction::begin(db));
    TRY_ASSIGN(Statement statement, db.prepare(sql));
    std::int32_t deleted = 0;
    for (const Id& id : ids) {
        TRY_ASSIGN(const int rows, statement.execute({owner, id}));
        deleted += rows;
    }
    TRY(transaction.commit());
    return deleted;
}

} // namespace ostrel
