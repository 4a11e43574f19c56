#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "base/event_sink.h"
#include "portal/client.h"
#include "shop/client.h"

namespace ostrel {

/// Keeps the stored dictionaries in step with the portal and the maker's service.
class DictSync {
public:
    DictSync(const PortalAccess& portal, const ShopClient& shop, EventSink& events)
        : portal_(portal), shop_(shop), events_(events) {}

    /// Pulls the portal's filter options, hands changed ones to the service and takes the service's
    /// dictionaries when they are newer; each source is read once a day. Runs wait for each other,
    /// but only one waits: those that come meanwhile would repeat it, so they end at once.
    /// A stage that fails says nothing, and the next run tries it again.
    void run_dict_sync(const std::string& today);

private:
    // Those that give a flag say whether stored dictionaries have changed.
    Result<bool> pull_from_portal(const std::string& today);
    Result<bool> exchange_with_service(const std::string& today);
    Result<> upload(const std::string& token, bool is_checked_today);
    Result<bool> download_if_newer(const std::string& token, const std::string& today);

    /// A GET with the session's token or, without one, as a guest.
    Result<json::Document> ask_service(std::string_view route, const std::string& token) const;

    const PortalAccess& portal_;
    const ShopClient& shop_;
    EventSink& events_;
    std::mutex dict_sync_lock_;
    std::atomic<bool> is_run_waiting_ = false;
};

} // namespace ostrel
