#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/sql/table.h"
#include "json/record.h"

namespace ostrel {

// The values of `fetchStatus`.
inline constexpr std::string_view kFetchedFully = "ok";
inline constexpr std::string_view kFetchedPartly = "partial";
inline constexpr std::string_view kNotFetched = "fail";

/// The portal's answers about one customer, from the last fetch.
struct DetailResult {
    std::string clientMainId;
    std::string clientName;
    /// The export run that fetched it; not part of the JSON form.
    std::string orderId;
    std::string detailJson;
    std::string polJson;
    std::string fetchStatus;
    std::string fetchError;
    std::string fetchedAt;
};
JSON_RECORD(DetailResult, JSON_FIELD(clientMainId), JSON_FIELD(clientName), JSON_FIELD(detailJson),
            JSON_FIELD(polJson), JSON_FIELD(fetchStatus), JSON_FIELD(fetchError),
            JSON_FIELD(fetchedAt))

TableSpec results_table();

/// Replaces the data owner's row of each customer, all or nothing; skips one without an identity.
Result<> save_detail_results(LocalDb& db, const std::vector<DetailResult>& results);

/// The data owner's results, all or those of one run: the newest save first, each in the order of
/// its list.
Result<std::vector<DetailResult>> list_detail_results(LocalDb& db,
                                                      std::optional<std::string_view> order_id);

/// Gives rows from before saves were numbered the numbers that their saves most likely had.
Result<> number_earlier_saves(LocalDb& db);

} // namespace ostrel
