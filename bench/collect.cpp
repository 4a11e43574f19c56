// A collection against the bare requests and the bare inserts.
#include "collect/collect.h"

#include "compare.h"
#include "portal/addresses.h"
#include "signed_in.h"

namespace ostrel {
namespace {

void collect(benchmark::State& state) {
    SignedIn agent(size_of(state));
    const auto work = [&] { must(collect_customer_list(agent.portal, agent.events, {}, 50, "")); };
    work();
    const std::vector<CacheClientItem> items = must(list_cache_clients(*agent.db.lock()));

    const auto floor = [&] {
        const std::string url = collect_list_url(agent.config);
        BareHttp http(agent.cookie);
        for (int page = 1; page <= state.range() / 50; ++page) {
            http.post(url, fmt::format(R"({{"clientListConditionVO":{{"keyword":""}},"pageNo":{},)"
                                       R"("pageSize":50,"searchTypeNoAndValueDTOS":[],)"
                                       R"("usePagePlugin":"Y"}})",
                                       page));
        }
        bare_save_cache(agent.sql, items);
    };
    compare(state, {.work = work, .floor = floor});
}
BENCHMARK(collect)->Name("Collect {} customers")->Arg(sized(20'000))->Apply(as_comparison);

} // namespace
} // namespace ostrel
