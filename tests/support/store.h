#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "db/cache.h"
#include "db/open.h"
#include "db/owner.h"
#include "support/results.h"
#include "support/temp_folder.h"

namespace ostrel {

/// A real encrypted store in a folder of its own, with the agent "A" signed in.
class StoreTest : public testing::Test {
protected:
    StoreTest() { sign_in("A"); }

    void sign_in(std::string_view uid) { must(set_active_owner(db, uid, "")); }

    TempFolder temp;
    LocalDb db = must(open_store(temp.app_folders()));
};

/// Customers "{prefix}0", "{prefix}1", …
inline std::vector<CacheClientItem> make_customers(std::string_view prefix, int count) {
    std::vector<CacheClientItem> items(static_cast<std::size_t>(count));
    for (std::size_t index = 0; index < items.size(); ++index) {
        items[index].clientMainId = fmt::format("{}{}", prefix, index);
        items[index].clientName = fmt::format("欧阳客户{}", index);
    }
    return items;
}

/// One member of each record.
template <class Record, class Value>
std::vector<Value> each(const std::vector<Record>& records, Value Record::*member) {
    std::vector<Value> values;
    for (const Record& record : records) {
        values.push_back(record.*member);
    }
    return values;
}

} // namespace ostrel
