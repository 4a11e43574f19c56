#include "collect/filter_query.h"

#include "base/text.h"
#include "collect/client_list.h"
#include "db/session.h"
#include "portal/addresses.h"

namespace ostrel {
namespace {

constexpr std::int32_t kMaxPages = 500;
constexpr std::chrono::seconds kTimeout(60);

} // namespace

Result<std::vector<std::string>> crm_filter_client_ids(const PortalAccess& portal,
                                                       const Json& condition,
                                                       const Json& searches) {
    TRY_ASSIGN(const std::string cookie, stored_biz_cookie(*portal.db.lock()));
    if (is_blank(cookie)) {
        return fail("请先扫码登录业务系统");
    }
    TRY_ASSIGN(PortalClient client,
               PortalClient::create({kCollectUserAgent, kTimeout}, cookie, portal.dump));
    const ClientListQuery query{
        .url = collect_list_url(portal.config),
        .condition = condition,
        .searches = searches,
        .dump_kind = "client_list_filter",
    };

    std::vector<std::string> ids;
    for (std::int32_t page_no = 1; page_no <= kMaxPages; ++page_no) {
        TRY_ASSIGN(ClientListPage page, fetch_client_list_page(client, query, page_no));
        for (CacheClientItem& item : page.items) {
            ids.push_back(std::move(item.clientMainId));
        }
        const bool is_last = page.totalPages >= 1 && page_no >= page.totalPages;
        if (!page.hasNext || is_last || page.items.empty()) {
            break;
        }
    }
    return ids;
}

} // namespace ostrel
