#include "db/results.h"

#include "json/write.h"
#include "support/store.h"

namespace ostrel {
namespace {

using DetailResults = StoreTest;
using testing::ElementsAre;

TEST_F(DetailResults, KeepEachCustomersLastFetch) {
    must(save_detail_results(db, {{.clientMainId = "a", .orderId = "1", .fetchedAt = "t1"},
                                  {.clientMainId = "b", .fetchedAt = "t1"},
                                  {}}));
    must(save_detail_results(db, {{"c", "名", "2", "detail", "policies", "partial", "error", "t2"},
                                  {.clientMainId = "a", .orderId = "2", .fetchedAt = "t2"}}));
    const auto customers = [&](std::optional<std::string_view> order_id) {
        return each(must(list_detail_results(db, order_id)), &DetailResult::clientMainId);
    };
    EXPECT_THAT(customers(std::nullopt), ElementsAre("c", "a", "b"));
    EXPECT_THAT(customers("2"), ElementsAre("c", "a"));
    EXPECT_THAT(customers(""), ElementsAre("b"));
    EXPECT_THAT(customers("1"), ElementsAre());

    EXPECT_EQ(json::write(must(list_detail_results(db, "2")).at(0)),
              R"({"clientMainId":"c","clientName":"名","detailJson":"detail","polJson":"policies",)"
              R"("fetchStatus":"partial","fetchError":"error","fetchedAt":"t2"})");
}

} // namespace
} // namespace ostrel
