#include "db/results.h"

#include "base/crypto.h"
#include "base/files.h"
#include "detail/fetch.h"
#include "export/job.h"
#include "export/workbook.h"
#include "lib/commands/commands.h"
#include "lib/commands/locked.h"

// The export, and the results that it stores.
namespace ostrel {
namespace {

using OrderId = std::optional<std::string>;

Result<std::string> or_fresh(const OrderId& order_id) {
    return order_id ? *order_id : new_uuid();
}

Result<ExportProgress> export_order(AppState& state, const PortalAccess& portal, EventSink& events,
                                    ActivePack& rules, ThreadPool& background,
                                    const OrderId& order_id, const std::string& path) {
    TRY_ASSIGN(const std::string run, or_fresh(order_id));
    const auto rule_pack = [&] {
        rules.maybe_refresh_rule_pack(background);
        return rules.current_rule_pack();
    };
    return run_detail_export({portal, events, state.export_cancel_flag, rule_pack, run, path});
}

Result<DetailFetchSummary> fetch_order(const PortalAccess& portal, const OrderId& order_id) {
    TRY_ASSIGN(const std::string run, or_fresh(order_id));
    return fetch_order_details(portal, run);
}

Result<> export_results(AppState& state, const std::string& path, const OrderId& order_id) {
    return export_saved_results(state.db, path_from_text(path), order_id);
}

Result<> export_order_snapshot(const OrderId& /*order_id*/, const std::string& /*path*/) {
    return fail("已禁用快照导出：请使用正式导出（按 clientMainId 拉取业务详情）");
}

Result<std::vector<DetailResult>> list_all_results(LocalDb& db) {
    return list_detail_results(db, std::nullopt);
}

} // namespace

void add_result_commands(CommandTable& table) {
    const auto order_id = arg<OrderId>("orderId");
    const auto path = arg<std::string>("path");
    table.async("export_order_with_progress", order_id, path, export_order);
    table.async("fetch_order_details", order_id, fetch_order);
    table.async("export_order_snapshot", order_id, path, export_order_snapshot);
    table.sync("export_results", path, order_id, export_results);
    table.sync("db_list_results", locked(list_all_results));
}

} // namespace ostrel
