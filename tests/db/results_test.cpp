/*
 * Checks how fetched details are stored and listed: one row per customer, replaced by a later
 * fetch, with the newest save first. Rows are saved in batches, read back with or without a run's
 * order id, and reduced to their customer ids, so that the expectations show both membership and
 * order.
 */
#include "db/results.h"

#include "json/write.h"
#include "support/store.h"

namespace ostrel {
namespace {

using DetailResults = StoreTest;
using testing::ElementsAre;

TEST_F(DetailResults, KeepEachCustomersLastFetch) {
    // The third row has no clientMainId and is dropped, as it turns up in none of the lists below.
    must(save_detail_results(db, {{.clientMainId = "a", .orderId = "1", .fetchedAt = "t1"},
                                  {.clientMainId = "b", .fetchedAt = "t1"},
                                  {}}));
    must(save_detail_results(db, {{"c", "名", "2", "detail", "policies", "partial", "error", "t2"},
                                  {.clientMainId = "a", .orderId = "2", .fetchedAt = "t2"}}));
    const auto customers = [&](std::optional<std::string_view> order_id) {
        return each(must(list_detail_results(db, order_id)), &DetailResult::clientMainId);
    };
    EXPECT_THAT(customers(std::nullopt), ElementsAre("c", "a", "b"));
    // "a" was saved under run "1" and again under "2", so it now belongs to "2" alone and run "1"
    // is left empty.
    EXPECT_THAT(customers("2"), ElementsAre("c", "a"));
    // An empty id selects the rows saved without a run, which differs from nullopt, which selects
    // without regard to the run.
    EXPECT_THAT(customers(""), ElementsAre("b"));
    EXPECT_THAT(customers("1"), ElementsAre());

    EXPECT_EQ(json::write(must(list_detail_results(db, "2")).at(0)),
              R"({"clientMainId":"c","clientName":"名","detailJson":"detail","polJson":"policies",)"
              R"("fetchStatus":"partial","fetchError":"error","fetchedAt":"t2"})");
}

/// One run's rows, fetched one after another as the stamps' seconds say.
std::vector<DetailResult> run(std::string_view order_id, std::string_view prefix,
                              const std::vector<int>& seconds) {
    std::vector<DetailResult> rows;
    for (const int second : seconds) {
        // Numbers the rows by position: prefix "a" with seconds {1, 1, 2} gives a1, a2 and a3, the
        // first two with equal stamps.
        rows.push_back({.clientMainId = fmt::format("{}{}", prefix, rows.size() + 1),
                        .orderId = std::string(order_id),
                        .fetchedAt = fmt::format("2024-05-01 10:00:{:02}", second)});
    }
    return rows;
}

TEST_F(DetailResults, ListTheNewestSaveFirstAndEachInTheOrderOfItsFetches) {
    must(save_detail_results(db, run("first", "a", {1, 1, 2})));
    // Stamps repeat within the batch, so the time alone cannot order it; rows with the same second
    // must keep the order in which they were passed.
    must(save_detail_results(db, run("second", "b", {11, 11, 11, 12, 12, 12, 13, 13})));
    const auto customers = [&](std::optional<std::string_view> order_id) {
        return each(must(list_detail_results(db, order_id)), &DetailResult::clientMainId);
    };
    EXPECT_THAT(customers("second"), ElementsAre("b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8"));
    EXPECT_THAT(customers(std::nullopt),
                ElementsAre("b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "a1", "a2", "a3"));

    // A run under an earlier one's name comes first, and takes along whom it fetched again.
    must(save_detail_results(db, {run("first", "a", {30, 30}).at(1)}));
    // Only a2 was saved again and moves to the front, while a1 and a3 keep their earlier order.
    EXPECT_THAT(customers("first"), ElementsAre("a2", "a1", "a3"));
}

} // namespace
} // namespace ostrel
