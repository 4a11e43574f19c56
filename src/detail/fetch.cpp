#include "detail/fetch.h"

#include <nlohmann/json.hpp>

#include "base/clock.h"
#include "base/text.h"
#include "base/utf8.h"
#include "db/session.h"
#include "db/settings.h"
#include "portal/addresses.h"
#include "portal/answers.h"

namespace ostrel {
namespace {

constexpr HttpOptions kOptions{"OstrelDetail/1.0", std::chrono::seconds(60)};

bool detail_answer_failed(std::string_view answer) {
    return says_session_expired(answer) || !says_success(answer);
}

/// As much of a refusal as its message quotes.
std::string_view excerpt(std::string_view answer) {
    constexpr std::size_t kCharacters = 80;
    std::size_t count = 0;
    for (std::size_t at = 0; at < answer.size(); ++at) {
        if (!is_continuation_byte(answer[at]) && ++count > kCharacters) {
            return answer.substr(0, at);
        }
    }
    return answer;
}

} // namespace

Result<DetailFetch> DetailFetch::start(const PortalAccess& portal) {
    const std::string cookie = kv_get_or_empty(*portal.db.lock(), kBizCookie);
    if (is_blank(cookie)) {
        return fail("请先扫码登录业务系统后再导出");
    }
    TRY_ASSIGN(PortalClient client, PortalClient::create(kOptions, cookie, portal.dump));
    return DetailFetch(portal.config, std::move(client));
}

DetailResult DetailFetch::fetch_customer_detail(const std::string& order_id,
                                                const CartItem& customer) {
    const std::string& id = customer.clientMainId;
    DetailResult row{id, customer.clientName, order_id};
    row.fetchedAt = now_ymd_hms();

    std::vector<std::string> errors;
    const auto keep = [&](std::string& text, Result<std::string> answer) {
        answer ? void(text = std::move(*answer)) : errors.push_back(answer.error());
    };
    keep(row.detailJson,
         ask("详情接口失败", {endpoint_url(config_, "/crm/clientManage/queryClientDetail.dhtml"),
                              Json{{"clientMainId", id}}, "client_detail", id, id}));
    keep(row.polJson, ask("保单接口失败",
                          {endpoint_url(config_, "/crm/clientManage/queryClientPolInfoList.dhtml"),
                           Json{{"clientMainId", id}, {"queryType", "101"}}, "pol_info", id, id}));

    row.fetchStatus = errors.empty()       ? kFetchedFully
                      : errors.size() == 1 ? kFetchedPartly
                                           : kNotFetched;
    row.fetchError = fmt::to_string(fmt::join(errors, "; "));
    return row;
}

Result<std::string> DetailFetch::fetch_policy_detail(std::string_view pol_no,
                                                     std::string_view client_main_id) {
    return ask("险种接口失败", {endpoint_url(config_, "/crm/client/pol/policyDetailInfo.dhtml"),
                                Json{{"polNoList", Json::array({pol_no})}}, "pol_detail",
                                client_main_id, first_non_empty({trim(client_main_id), pol_no})});
}

Result<std::string> DetailFetch::ask(std::string_view refusal, const PortalRequest& request) {
    TRY_ASSIGN(std::string answer, client_.portal_post_json(request));
    if (detail_answer_failed(answer)) {
        return fail("{}: {}", refusal, excerpt(answer));
    }
    return answer;
}

Result<std::vector<CartItem>> customers_to_fetch(LocalDb& db) {
    TRY_ASSIGN(std::vector<CartItem> customers, list_cart_items(db));
    if (customers.empty()) {
        return fail("购物车中没有客户");
    }
    return customers;
}

Result<DetailFetchSummary> fetch_order_details(const PortalAccess& portal,
                                               const std::string& order_id) {
    TRY_ASSIGN(DetailFetch fetch, DetailFetch::start(portal));
    TRY_ASSIGN(const std::vector<CartItem> customers, customers_to_fetch(*portal.db.lock()));
    DetailFetchSummary summary;
    std::vector<DetailResult> rows;
    for (const CartItem& customer : customers) {
        rows.push_back(fetch.fetch_customer_detail(order_id, customer));
        ++(is_fetched(rows.back()) ? summary.successCount : summary.failCount);
    }
    TRY(save_detail_results(*portal.db.lock(), rows));
    return summary;
}

} // namespace ostrel
