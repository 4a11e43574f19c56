/*
 * Writes dictionaries into a test store with replace_dict and checks what the loaders make of
 * them. Stored entries compete with built-in ones, so the tests cover both outcomes: a usable
 * stored dictionary wins, an empty or garbled one gives way. JSON is compared as exact text
 * because entry order and left-out members are part of the result.
 */
#include "filter_items/dictionaries.h"

#include "base/utf8.h"
#include "filter_items/filter_groups.h"
#include "json/write.h"
#include "support/store.h"

namespace ostrel {
namespace {

using Dictionaries = StoreTest;
using testing::ElementsAre;
using testing::Key;

TEST_F(Dictionaries, AStoredOneTakesThePlaceOfTheBuiltIn) {
    // Stored as z, then a, and expected back in that order, not sorted by code.
    must(replace_dict(db, "todo_urgency", "shop", {{"z", "后"}, {"a", "先"}}));
    must(replace_dict(db, "todo_added", "shop", {{"x", "y"}}));
    // An empty dictionary does not hide the built-in one, whose two labels are expected below.
    must(replace_dict(db, "todo_status", "shop", {}));
    must(replace_dict(db, "other", "shop", {{"x", "y"}}));

    const DictOptions options = must(list_dict_options(db));
    EXPECT_THAT(options, ElementsAre(Key("todo_added"), Key("todo_category"), Key("todo_classify"),
                                     Key("todo_status"), Key("todo_urgency")));
    EXPECT_EQ(json::write(options.at("todo_urgency")),
              R"([{"code":"z","label":"后"},{"code":"a","label":"先"}])");
    EXPECT_THAT(each(options.at("todo_status"), &DictOption::label), ElementsAre("待办", "已完成"));
}

TEST_F(Dictionaries, EmptyPortalTextsAreLeftOut) {
    // The second call replaces the whole dictionary, so "old" must be gone from both results.
    must(replace_dict(db, "cache_filter_vip", "cv", {{"old", "旧"}}));
    must(replace_dict(db, "cache_filter_vip", "cv",
                      {{"ALL", "全部", "0501"}, {"A", "甲", "", "vip"}}));

    EXPECT_EQ(json::write(must(load_filter_items(db)).items.at("cache_filter_vip")),
              R"([{"label":"全部","value":"ALL","searchTypeNo":"0501"},)"
              R"({"label":"甲","value":"A","paramsCode":"vip"}])");
    EXPECT_EQ(json::write(must(list_dicts(db)).at("cache_filter_vip")),
              R"([{"code":"ALL","label":"全部","searchTypeNo":"0501"},)"
              R"({"code":"A","label":"甲","paramsCode":"vip"}])");
}

TEST_F(Dictionaries, TheSeedTakesThePlaceOfGarbledFilters) {
    for (const auto& [type, items] : filter_seed()) {
        must(replace_dict(db, type, "cv", {{"1", "å®¢æˆ·"}}));
    }
    EXPECT_EQ(must(load_filter_items(db)).items.at("cache_filter_gender").back().label, "女");
    EXPECT_EQ(with_prefix(must(load_dicts(db)), kFilterPrefix), filter_seed());
}

TEST(FilterSeed, EachGroupFitsAWorkbooksDropDownList) {
    for (const auto& [type, items] : filter_seed()) {
        // Excel takes at most 255 characters in a typed list. Counting the bytes that start a
        // character makes 男,女 count as 3, though it takes 7 bytes.
        const auto list = fmt::to_string(fmt::join(each(items, &DictItem::label), ","));
        EXPECT_LE(std::ranges::count_if(list, std::not_fn(is_continuation_byte)), 255) << type;
    }
}

} // namespace
} // namespace ostrel
