#include "collect/collect.h"

#include <algorithm>
#include <iterator>
#include <thread>

#include <nlohmann/json.hpp>

#include "base/crypto.h"
#include "base/text.h"
#include "collect/client_list.h"
#include "collect/progress.h"
#include "collect/save_batch.h"
#include "db/session.h"
#include "db/settings.h"
#include "json/write.h"
#include "mock/clients.h"
#include "portal/addresses.h"

namespace ostrel {
namespace {

/// Gives the progress of a sample run time to show.
constexpr std::chrono::milliseconds kSamplePause(5);

/// A page may take as long as it needs. But a cancel is heard only between two, so a connection
/// that has gone silent must end.
constexpr HttpOptions kHttp{.user_agent = kCollectUserAgent,
                            .stall_timeout = std::chrono::seconds(60)};

/// Room is made at once for as many customers as the portal announces, within reason.
constexpr std::int32_t kMostReserved = 100'000;

/// The customers gathered so far, and what the page is told of them.
class Collection {
public:
    Collection(EventSink& events, const Flag& cancel) : events_(events), cancel_(cancel) {}

    std::int32_t total_pages = 0;
    std::int32_t total_results = 0;

    const std::vector<CacheClientItem>& items() const { return items_; }
    std::int32_t count() const { return static_cast<std::int32_t>(items_.size()); }

    void add(std::vector<CacheClientItem> page) {
        items_.reserve(static_cast<std::size_t>(std::min(total_results, kMostReserved)));
        std::ranges::move(page, std::back_inserter(items_));
    }

    void report(CollectProgress progress) const {
        progress.totalPages = total_pages;
        progress.totalResults = total_results;
        progress.cachedCount = count();
        events_.send("collect-progress", json::write(progress));
    }

    Result<> check_cancel(std::int32_t page_no) const {
        if (!cancel_.is_set()) {
            return {};
        }
        const std::string message = "用户取消";
        report({.pageNo = page_no, .message = message, .cancelled = true});
        return fail(message);
    }

private:
    EventSink& events_;
    const Flag& cancel_;
    std::vector<CacheClientItem> items_;
};

Result<> collect_samples(Collection& run, std::int32_t page_size) {
    run.total_results = static_cast<std::int32_t>(mock_clients().size());
    run.total_pages = std::max(run.total_results - 1, 0) / page_size + 1;
    for (std::int32_t page_no = 1;; ++page_no) {
        TRY(run.check_cancel(page_no));
        run.add(mock_client_page(page_no, page_size));
        const bool done = page_no >= run.total_pages;
        run.report({.pageNo = page_no, .message = "本地 Mock 分页采集", .done = done});
        if (done) {
            return {};
        }
        std::this_thread::sleep_for(kSamplePause);
    }
}

std::string page_message(std::int32_t page_no, std::int32_t count, HttpDump& dump) {
    const std::string message = fmt::format("客户列表第{}页 · 已抓取 {} 条", page_no, count);
    const auto folder = page_no == 1 ? dump.dump_dir_display() : std::nullopt;
    return folder ? fmt::format("{} · 报文已落盘 {}", message, *folder) : message;
}

Result<> collect_from_portal(Collection& run, std::int32_t page_size, const PortalAccess& portal,
                             const std::string& cookie) {
    if (is_blank(cookie)) {
        return fail("请先扫码登录业务系统后再采集");
    }
    TRY_ASSIGN(PortalClient client, PortalClient::create(kHttp, cookie, portal.dump));
    const Json everybody = {{"keyword", ""}};
    const Json no_searches = Json::array();
    const ClientListQuery query{collect_list_url(portal.config), everybody, no_searches, page_size,
                                "client_list"};

    for (std::int32_t page_no = 1;; ++page_no) {
        TRY(run.check_cancel(page_no));
        TRY_ASSIGN(ClientListPage page, fetch_client_list_page(client, query, page_no));
        run.add(std::move(page.items));
        if (page_no == 1) {
            run.total_pages = std::max(page.totalPages, 1);
            run.total_results = page.totalResults > 0 ? page.totalResults : run.count();
        }
        // Either sign alone can be wrong, and stopping early would lose customers.
        const bool done = !page.hasNext && page_no >= run.total_pages;
        run.report({
            .pageNo = page.currentPage > 0 ? page.currentPage : page_no,
            .message = page_message(page_no, run.count(), portal.dump),
            .done = done,
        });
        if (done) {
            return {};
        }
    }
}

} // namespace

Result<> collect_customer_list(const PortalAccess& portal, EventSink& events, const Flag& cancel,
                               std::int32_t page_size, std::string cookie) {
    cancel.clear();
    const bool is_sample = use_mock_enabled(*portal.db.lock());
    if (cookie.empty()) {
        TRY_ASSIGN(cookie, stored_biz_cookie(*portal.db.lock()));
    }
    name_dump_after_session(portal);
    page_size = page_size < 1 ? kDefaultPageSize : page_size;
    TRY_ASSIGN(const std::string batch_id, new_uuid());

    Collection run(events, cancel);
    TRY(is_sample ? collect_samples(run, page_size)
                  : collect_from_portal(run, page_size, portal, cookie));
    return save_collected_batch(*portal.db.lock(), run.items(), batch_id, is_sample);
}

} // namespace ostrel
