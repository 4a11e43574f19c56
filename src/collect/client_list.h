#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "db/cache.h"
#include "json/value.h"
#include "portal/client.h"

// One page of the portal's customer list, for the collection and for the filter query.
namespace ostrel {

inline constexpr std::string_view kCollectUserAgent = "OstrelCollect/1.0";
inline constexpr std::int32_t kDefaultPageSize = 50;

/// The numbers are 0 when the answer lacks them.
struct ClientListPage {
    std::vector<CacheClientItem> items;
    std::int32_t totalResults = 0;
    std::int32_t totalPages = 0;
    std::int32_t currentPage = 0;
    bool hasNext = false;
};

/// Leaves out a customer without an identity.
Result<ClientListPage> parse_client_list_page(std::string_view answer);

struct ClientListQuery {
    std::string url;
    /// The portal's own filter: its condition object and its search list.
    const Json& condition;
    const Json& searches;
    std::int32_t page_size = kDefaultPageSize;
    std::string_view dump_kind;
};

/// Pages count from 1.
Result<ClientListPage> fetch_client_list_page(PortalClient& client, const ClientListQuery& query,
                                              std::int32_t page_no);

} // namespace ostrel
