// The export against libxlsxwriter alone writing the same cells and, for the whole job, the bare
// requests and inserts as well.
#include "bare_workbook.h"
#include "compare.h"
#include "db/cart.h"
#include "export/job.h"
#include "export/workbook.h"
#include "portal/addresses.h"
#include "signed_in.h"
#include "support/answers.h"

namespace ostrel {
namespace {

void workbook_from_answers(benchmark::State& state) {
    const TempFolder temp;
    const Answers answers(standin::Book(size_of(state)));
    const auto work = [&] {
        const ExportContent content = read_answers(answers);
        must(write_export_workbook(temp / "a.xlsx", content, builtin_rule_pack(), local_today()));
    };
    work();
    const Cells cells = cells_in(temp / "a.xlsx");
    compare(state, {.work = work, .floor = [&] { bare_write(temp / "b.xlsx", cells); }});
}
BENCHMARK(workbook_from_answers)
    ->Name("Write the workbook of {} customers")
    ->Arg(sized(1000))
    ->Arg(sized(10'000))
    ->Apply(as_long_comparison);

void bare_requests(const SignedIn& agent, const Answers& answers) {
    const auto url = [&](std::string_view path) { return endpoint_url(agent.config, path); };
    BareHttp http(agent.cookie);
    for (const DetailResult& result : answers.results) {
        http.post(url("/crm/clientManage/queryClientDetail.dhtml"),
                  fmt::format(R"({{"clientMainId":"{}"}})", result.clientMainId));
        http.post(url("/crm/clientManage/queryClientPolInfoList.dhtml"),
                  fmt::format(R"({{"clientMainId":"{}","queryType":"101"}})", result.clientMainId));
    }
    for (const auto& [number, answer] : answers.policies) {
        http.post(url("/crm/client/pol/policyDetailInfo.dhtml"),
                  fmt::format(R"({{"polNoList":["{}"]}})", number));
    }
}

void bare_save_results(const BareSql& sql, const std::vector<DetailResult>& results) {
    using Row = DetailResult;
    sql.execute("BEGIN IMMEDIATE");
    sql.insert_each(
        "REPLACE INTO results (owner_uid, client_main_id, client_name, order_id, detail_json, "
        "pol_json, fetch_status, fetched_at) VALUES ('1000000001', ?, ?, ?, ?, ?, ?, ?)",
        results,
        std::array{&Row::clientMainId, &Row::clientName, &Row::orderId, &Row::detailJson,
                   &Row::polJson, &Row::fetchStatus, &Row::fetchedAt});
    sql.execute("COMMIT");
}

void whole_export(benchmark::State& state) {
    SignedIn agent(size_of(state));
    const Answers answers(agent.standins.portal.book);
    std::vector<CartItem> cart;
    for (const DetailResult& result : answers.results) {
        cart.push_back({.clientMainId = result.clientMainId, .clientName = result.clientName});
    }
    must(add_to_cart(*agent.db.lock(), cart));

    const ExportJob job{agent.portal,      agent.events, {},
                        builtin_rule_pack, "run",        path_text(agent.temp / "a.xlsx")};
    const auto work = [&] {
        agent.sql.expect(must(run_detail_export(job)).okCount == state.range());
    };
    work();
    const Cells cells = cells_in(job.path);
    const auto floor = [&] {
        bare_requests(agent, answers);
        bare_save_results(agent.sql, answers.results);
        bare_write(agent.temp / "b.xlsx", cells);
    };
    compare(state, {.work = work, .floor = floor});
}
BENCHMARK(whole_export)
    ->Name("Export {} customers")
    ->Arg(sized(1000))
    ->Arg(sized(10'000))
    ->Apply(as_long_comparison);

} // namespace
} // namespace ostrel
