#include "filter_items/filter_groups.h"

#include <algorithm>

#include "base/text.h"
#include "json/document.h"
#include "json/read.h"

namespace ostrel {

/// filter_seed.json, embedded by the build.
extern const std::string_view kFilterSeed;

namespace {

constexpr std::string_view kPortalOnlyGroups[] = {
    "marital", "insured", "persist", "buy_status", "prod_type", "prod_cate",  "term",
    "sale",    "edu",     "source",  "score",      "uw_time",   "pol_status",
};

std::string type_of(std::string_view group) {
    return std::string(kFilterPrefix).append(group);
}

template <class Test>
bool any_option(const Dicts& groups, Test test) {
    return std::ranges::any_of(
        groups, [&](const auto& group) { return std::ranges::any_of(group.second, test); });
}

} // namespace

const Dicts& filter_seed() {
    static const auto seed = json::read_text<Dicts>(kFilterSeed).value();
    return seed;
}

Dicts parse_portal_filter_items(std::string_view answer) {
    const auto document = json::Document::parse_or_empty(answer);
    Dicts groups;
    const json::Node list = document["res"].is_array() ? document["res"] : document["data"]["res"];
    for (const json::Node group : list.elements()) {
        const std::string type = type_of(group["groupCode"].string());
        if (!filter_seed().contains(type)) {
            continue;
        }
        std::vector<DictItem>& items = groups[type];
        for (const json::Node option : group["items"].elements()) {
            items.push_back(json::read_texts<DictItem>(option, &json::Node::string));
            items.back().code = option["value"].string();
        }
    }
    return groups;
}

bool filter_items_have_values(const Dicts& groups) {
    return any_option(
        groups, [](const DictItem& item) { return item.label != "全部" && !is_blank(item.code); });
}

bool looks_like_filter_label(std::string_view label) {
    return label == "男" || label == "女" || contains_any(label, {"客", "全部", "万", "已购买"});
}

bool filter_items_usable(const Dicts& groups) {
    const auto is_labelled = [](const DictItem& item) {
        return looks_like_filter_label(item.label);
    };
    return filter_items_have_values(groups) && any_option(groups, is_labelled);
}

bool has_portal_search_codes(const Dicts& groups) {
    const auto has_code = [](const DictItem& item) { return !item.searchTypeNo.empty(); };
    return std::ranges::any_of(kPortalOnlyGroups, [&](std::string_view group) {
        const auto found = groups.find(type_of(group));
        return found != groups.end() && std::ranges::any_of(found->second, has_code);
    });
}

} // namespace ostrel
