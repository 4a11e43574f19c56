#include "dict_sync/dict_sync.h"

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "db/session.h"
#include "db/settings.h"
#include "filter_items/dictionaries.h"
#include "filter_items/filter_groups.h"
#include "json/document.h"
#include "json/write.h"
#include "portal/addresses.h"
#include "portal/answers.h"
#include "shop/session.h"

namespace ostrel {
namespace {

// Settings keys.
constexpr std::string_view kPortalDate = "dict_cv_pulled_date";
constexpr std::string_view kServiceDate = "dict_shop_pulled_date";
constexpr std::string_view kServiceVersion = "dict_shop_version";
/// "1" while the service has not been told of the portal's last change.
constexpr std::string_view kDirty = "dict_cv_dirty";

constexpr HttpOptions kPortalOptions{"OstrelFilter/1.0", std::chrono::seconds(30)};

bool is_dirty(LocalDb& db) {
    return kv_get_or_empty(db, kDirty) == "1";
}

std::int64_t stored_version(LocalDb& db) {
    return parse_number<std::int64_t>(kv_get_or_empty(db, kServiceVersion)).value_or(0);
}

std::int64_t version_in(const json::Document& envelope) {
    return envelope["data"]["updatedAt"].integer<std::int64_t>().value_or(0);
}

Result<Dicts> fetch_filter_groups(const PortalAccess& portal, const std::string& cookie) {
    TRY_ASSIGN(PortalClient client, PortalClient::create(kPortalOptions, cookie, portal.dump));
    const Json body = {{"businessCode", "005"}};
    const PortalRequest request{
        .url = endpoint_url(portal.config, "/crm/clientFilter/queryClientFilterItem.dhtml"),
        .body = body,
        .kind = "filter_items",
        .tag = "dict",
    };
    TRY_ASSIGN(const std::string answer, client.portal_post_json(request));
    Dicts groups = parse_portal_filter_items(answer);
    if (says_session_expired(answer) || !says_success(answer) ||
        !filter_items_have_values(groups) || !has_portal_search_codes(groups)) {
        return fail("the portal gave no usable filter options");
    }
    return groups;
}

Result<bool> store_portal_groups(LocalDb& db, const Dicts& groups) {
    TRY_ASSIGN(Dicts stored, list_dicts(db));
    bool changed = false;
    for (const auto& [type, items] : groups) {
        if (stored[type] != items) {
            // The mark first: set later, it would be lost with a failure in between, and the next
            // pull would find nothing left to tell the service.
            TRY(kv_set(db, kDirty, "1"));
            TRY(replace_dict(db, type, "cv", items));
            changed = true;
        }
    }
    return changed;
}

Result<> store_service_dicts(LocalDb& db, json::Node dicts) {
    const bool keeps_portal_groups = is_dirty(db);
    for (const auto& [type, list] : dicts.members()) {
        const bool is_filter_group = type.starts_with(kFilterPrefix);
        const auto items = json::read_each<DictItem>(list, &json::Node::string);
        if (!items.empty() && !(is_filter_group && keeps_portal_groups)) {
            TRY(replace_dict(db, type, is_filter_group ? "shop-cv" : "shop", items));
        }
    }
    return {};
}

} // namespace

void DictSync::run_dict_sync(const std::string& today) {
    // A run that stalls on the network would otherwise gather a waiting thread for every request.
    if (is_run_waiting_.exchange(true)) {
        return;
    }
    const std::scoped_lock one_at_a_time(dict_sync_lock_);
    is_run_waiting_ = false;
    const bool portal_changed = pull_from_portal(today).value_or(false);
    const bool service_changed = exchange_with_service(today).value_or(false);
    if (portal_changed || service_changed) {
        events_.send("dict-updated", "null");
    }
}

Result<bool> DictSync::pull_from_portal(const std::string& today) {
    std::string cookie;
    {
        const auto db = portal_.db.lock();
        cookie = kv_get_or_empty(*db, kBizCookie);
        if (use_mock_enabled(*db) || is_blank(cookie) ||
            kv_get_or_empty(*db, kPortalDate) == today) {
            return false;
        }
    }
    TRY_ASSIGN(const Dicts groups, fetch_filter_groups(portal_, cookie));

    const auto db = portal_.db.lock();
    TRY_ASSIGN(const bool changed, store_portal_groups(*db, groups));
    TRY(kv_set(*db, kPortalDate, today));
    return changed;
}

Result<bool> DictSync::exchange_with_service(const std::string& today) {
    std::string token;
    bool has_news = false;
    bool is_checked_today = false;
    {
        const auto db = portal_.db.lock();
        if (use_mock_enabled(*db)) {
            return false;
        }
        token = shop_session_token(*db);
        has_news = is_dirty(*db);
        is_checked_today = kv_get_or_empty(*db, kServiceDate) == today;
    }
    if (has_news && !token.empty()) {
        TRY(upload(token, is_checked_today));
    }
    return is_checked_today ? false : download_if_newer(token, today);
}

/// Fails only when the store does. What the service refuses stays marked for the next run.
Result<> DictSync::upload(const std::string& token, bool is_checked_today) {
    TRY_ASSIGN(const Dicts stored, load_dicts(*portal_.db.lock()));
    const Dicts groups = with_prefix(stored, kFilterPrefix);
    if (groups.empty()) {
        return {};
    }
    TRY_ASSIGN(const Json with_sorted_keys, json::parse(json::write(groups)));
    const Json body = {{"dicts", with_sorted_keys}};
    const auto envelope = shop_call(shop_, {"desktop/dictSubmitCv", token, body.dump()});
    if (!envelope) {
        return {};
    }

    const auto db = portal_.db.lock();
    TRY(kv_set(*db, kDirty, "0"));
    // Before today's check the version stays, or the check would miss what others have changed.
    if (const std::int64_t version = version_in(*envelope);
        is_checked_today && version > std::max<std::int64_t>(stored_version(*db), 0)) {
        (void)kv_set(*db, kServiceVersion, std::to_string(version));
    }
    return {};
}

Result<bool> DictSync::download_if_newer(const std::string& token, const std::string& today) {
    TRY_ASSIGN(const json::Document offer, ask_service("desktop/dictVersion", token));
    if (const auto db = portal_.db.lock(); stored_version(*db) >= version_in(offer)) {
        (void)kv_set(*db, kServiceDate, today);
        return false;
    }
    TRY_ASSIGN(const json::Document all, ask_service("desktop/dictAll", token));

    const auto db = portal_.db.lock();
    TRY(store_service_dicts(*db, all["data"]["dicts"]));
    TRY(kv_set(*db, kServiceVersion, std::to_string(version_in(all))));
    TRY(kv_set(*db, kServiceDate, today));
    return true;
}

Result<json::Document> DictSync::ask_service(std::string_view route,
                                             const std::string& token) const {
    TRY_ASSIGN(const std::string access, shop_token_or_guest(shop_, token));
    return shop_call(shop_, {route, access});
}

} // namespace ostrel
