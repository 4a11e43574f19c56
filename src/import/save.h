#pragma once

#include <cstdint>
#include <vector>

#include "db/sql/local_db.h"
#include "import/rows.h"

namespace ostrel {

struct ImportSaveRow {
    const ImportFields& fields;
    /// The person of a policy; the policy of a plan or a beneficiary.
    std::int64_t parent_id = 0;
};

struct ImportSaveOutcome {
    std::int64_t id = 0;
    /// A person's own id.
    std::int64_t customer_id = 0;
    bool inserted = false;
};

/// Saves rows of one kind for the data owner in one transaction, and gives an entry for each. A row
/// whose key is stored already updates that row with its non-empty values. A row that fails stops
/// no other; a transaction that fails is every row's failure, and stores nothing.
std::vector<Result<ImportSaveOutcome>> save_import_rows(LocalDb& db, const CustKind& kind,
                                                        const std::vector<ImportSaveRow>& rows);

} // namespace ostrel
