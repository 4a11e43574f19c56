#include "collect/save_batch.h"

#include "support/store.h"

namespace ostrel {
namespace {

using CollectedBatch = StoreTest;

TEST_F(CollectedBatch, LeavesAnEntryWithTheStoredCountAndTheFirstRows) {
    std::vector<CacheClientItem> items = make_customers("c", 250);
    items[0].clientSex = " Female ";
    items[1].clientSex = " 未知 ";
    items.push_back(items[5]);
    must(save_collected_batch(db, items, "batch", false));

    const CollectHistoryEntry entry = must(list_collect_history(db)).at(0);
    EXPECT_EQ(entry.title, "API采集缓存");
    EXPECT_EQ(entry.itemCount, 250);
    ASSERT_EQ(entry.rows.size(), 200);
    EXPECT_EQ(entry.rows[0].gender, "女");
    EXPECT_EQ(entry.rows[1].gender, "未知");
    EXPECT_EQ(entry.rows[199].name, items[199].clientName);
}

} // namespace
} // namespace ostrel
