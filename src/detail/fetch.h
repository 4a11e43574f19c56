#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "db/cart.h"
#include "db/results.h"
#include "json/record.h"
#include "portal/client.h"

namespace ostrel {

/// Asks the portal about customers and policies, one request after another on one connection.
class DetailFetch {
public:
    /// Fails when no portal cookie is stored.
    static Result<DetailFetch> start(const PortalAccess& portal);

    /// Whatever goes wrong ends up in the row's status and error.
    DetailResult fetch_customer_detail(const std::string& order_id, const CartItem& customer);

    /// `client_main_id` is the customer under whom the exchange is dumped.
    Result<std::string> fetch_policy_detail(std::string_view pol_no,
                                            std::string_view client_main_id);

private:
    DetailFetch(const AppConfig& config, PortalClient client)
        : config_(config), client_(std::move(client)) {}

    /// `refusal` leads the failure's text when the portal answers, but not with success.
    Result<std::string> ask(std::string_view refusal, const PortalRequest& request);

    const AppConfig& config_;
    PortalClient client_;
};

/// A row counts as fetched when either of its two requests succeeded.
inline bool is_fetched(const DetailResult& row) {
    return row.fetchStatus != kNotFetched;
}

/// Fails when the cart is empty.
Result<std::vector<CartItem>> customers_to_fetch(LocalDb& db);

struct DetailFetchSummary {
    std::int32_t successCount = 0;
    std::int32_t failCount = 0;
};
JSON_RECORD(DetailFetchSummary, JSON_FIELD(successCount), JSON_FIELD(failCount))

/// Fetches and stores the cart's customers, without their plans and without a workbook.
Result<DetailFetchSummary> fetch_order_details(const PortalAccess& portal,
                                               const std::string& order_id);

} // namespace ostrel
