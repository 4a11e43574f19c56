#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/flag.h"
#include "base/guarded.h"
#include "db/sql/local_db.h"
#include "import/workbook.h"
#include "json/record.h"

namespace ostrel {

/// The answer of `import_start`, and the payload of the event `import-progress`.
struct ImportProgress {
    std::int32_t personTotal = 0;
    std::int32_t policyTotal = 0;
    std::int32_t planTotal = 0;
    std::int32_t benTotal = 0;
    /// The sheet's name.
    std::string currentKind;
    /// From 1, among that sheet's rows.
    std::int32_t currentIndex = 0;
    std::int32_t currentTotal = 0;
    std::string currentName;
    /// With `failCount`: a row that a cancel left alone counts in neither.
    std::int32_t okCount = 0;
    std::int32_t failCount = 0;
    std::int32_t todoAdded = 0;
    bool finished = false;
    bool cancelled = false;
    bool ok = false;
    std::string message;
    std::string resultName;
};
JSON_RECORD(ImportProgress, JSON_FIELD(personTotal), JSON_FIELD(policyTotal), JSON_FIELD(planTotal),
            JSON_FIELD(benTotal), JSON_FIELD(currentKind), JSON_FIELD(currentIndex),
            JSON_FIELD(currentTotal), JSON_FIELD(currentName), JSON_FIELD(okCount),
            JSON_FIELD(failCount), JSON_FIELD(todoAdded), JSON_FIELD(finished),
            JSON_FIELD(cancelled), JSON_FIELD(ok), JSON_FIELD(message), JSON_FIELD(resultName))

/// A progress with the four totals and nothing else.
ImportProgress count_rows_by_kind(const ImportWorkbook& workbook);

struct ImportRun {
    Guarded<LocalDb>& db;
    const ImportWorkbook& workbook;
    Flag cancel;
    /// Is told of the start, and then of a row at most every 60 ms.
    std::function<void(const ImportProgress&)> on_progress;
    std::string account;
    Path result_folder;
};

struct ImportEnd {
    ImportProgress progress;
    /// Empty when the result workbook could not be written.
    Path result;
};

/// Saves the rows 50 to a transaction, then their to-dos, then writes the result workbook. A cancel
/// takes effect between two batches and keeps what was saved. Whatever else goes wrong is a row's
/// result or a part of the last message.
ImportEnd import_rows_and_report(const ImportRun& run);

} // namespace ostrel
