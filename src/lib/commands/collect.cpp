#include "collect/collect.h"

#include <nlohmann/json.hpp>

#include "collect/filter_query.h"
#include "lib/commands/commands.h"
#include "lib/state.h"

namespace ostrel {
namespace {

/// The stored setting alone decides on the sample-data mode.
Result<> collect_start(AppState& state, const PortalAccess& portal, EventSink& events,
                       std::int32_t page_size, bool /*use_mock*/, std::string cookie) {
    return collect_customer_list(portal, events, state.collect_cancel_flag, page_size,
                                 std::move(cookie));
}

} // namespace

void add_collect_commands(CommandTable& table) {
    table.async("collect_start", arg<std::int32_t>("pageSize"), arg<bool>("useMock"),
                arg<std::string>("cookie"), collect_start);
    table.async("crm_filter_client_ids", arg<Json>("conditionVo"), arg<Json>("searchDtos"),
                crm_filter_client_ids);
}

} // namespace ostrel
