#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/event_sink.h"
#include "base/flag.h"
#include "json/record.h"
#include "portal/client.h"
#include "todo_engine/active_pack.h"

namespace ostrel {

/// A total is null until it has been counted.
struct ProgressStats {
    std::int32_t personTotal = 0;
    std::optional<std::int32_t> policyTotal;
    std::optional<std::int32_t> planTotal;
    std::optional<std::int32_t> benTotal;
};
JSON_RECORD(ProgressStats, JSON_FIELD(personTotal), JSON_FIELD(policyTotal), JSON_FIELD(planTotal),
            JSON_FIELD(benTotal))

/// The payload of the event `export-progress`.
struct ExportProgress {
    std::string phase;
    std::int32_t done = 0;
    std::int32_t total = 0;
    std::string currentName;
    /// 0 for the customers and the end, 1 for the policies, 2 for the workbook.
    std::int32_t kind = 0;
    ProgressStats stats;
    bool finished = false;
    bool ok = false;
    /// With `failCount`: of policies when `kind` is 1, else of customers.
    std::int32_t okCount = 0;
    std::int32_t failCount = 0;
    std::string savePath;
    std::string message;
    bool cancelled = false;
};
JSON_RECORD(ExportProgress, JSON_FIELD(phase), JSON_FIELD(done), JSON_FIELD(total),
            JSON_FIELD(currentName), JSON_FIELD(kind), JSON_FIELD(stats), JSON_FIELD(finished),
            JSON_FIELD(ok), JSON_FIELD(okCount), JSON_FIELD(failCount), JSON_FIELD(savePath),
            JSON_FIELD(message), JSON_FIELD(cancelled))

struct ExportJob {
    const PortalAccess& portal;
    EventSink& events;
    Flag cancel;
    /// Asked once, when the workbook is due.
    std::function<LabelledPack()> rule_pack;
    /// Stored with each row, and selects the rows of the workbook.
    std::string order_id;
    std::string path;
};

/// Fetches the cart's customers and stores them, fetches their policies, and writes the workbook.
/// A request that fails is noted in the workbook and stops nothing. Gives the last payload that it
/// sent, also after a cancel.
Result<ExportProgress> run_detail_export(const ExportJob& job);

} // namespace ostrel
