#include "filter_items/dictionaries.h"

#include <algorithm>
#include <iterator>

#include "filter_items/filter_groups.h"

namespace ostrel {
namespace {

Dicts builtin_dicts() {
    return {
        {"todo_category", {{"policy_review", "保单检视"}}},
        {"todo_classify",
         {{"phone_incomplete", "联系电话"},
          {"id_expire_before_export", "证件有效期"},
          {"death_beneficiary_legal", "身故受益人"}}},
        {"todo_status", {{"open", "待办"}, {"done", "已完成"}}},
        {"todo_urgency", {{"critical", "非常紧急"}, {"high", "紧急"}, {"normal", "一般"}}},
    };
}

DictOption to_dict_option(const DictItem& item) {
    return {item.code, item.label};
}

FilterItem to_filter_item(const DictItem& item) {
    const auto unless_empty = [](const std::string& text) {
        return text.empty() ? std::nullopt : std::optional(text);
    };
    return {item.label, item.code, unless_empty(item.searchTypeNo), unless_empty(item.paramsCode)};
}

template <class Option>
auto convert_all(const Dicts& dicts, Option (*convert)(const DictItem&)) {
    std::map<std::string, std::vector<Option>> options;
    for (const auto& [type, items] : dicts) {
        std::ranges::transform(items, std::back_inserter(options[type]), convert);
    }
    return options;
}

Result<> store_absent(LocalDb& db, const Dicts& dicts, std::string_view source,
                      const Dicts& present) {
    for (const auto& [type, items] : dicts) {
        if (!present.contains(type)) {
            TRY(replace_dict(db, type, source, items));
        }
    }
    return {};
}

} // namespace

Result<> ensure_builtin_dicts(LocalDb& db) {
    TRY_ASSIGN(const Dicts stored, load_dicts(db));
    TRY(store_absent(db, builtin_dicts(), "builtin", stored));
    return store_absent(db, filter_seed(), "seed", stored);
}

Result<Dicts> list_dicts(LocalDb& db) {
    TRY(ensure_builtin_dicts(db));
    return load_dicts(db);
}

Result<DictOptions> list_dict_options(LocalDb& db) {
    TRY_ASSIGN(const Dicts dicts, list_dicts(db));
    return convert_all(with_prefix(dicts, "todo_"), to_dict_option);
}

Result<FilterItemSet> load_filter_items(LocalDb& db) {
    TRY_ASSIGN(const Dicts dicts, list_dicts(db));
    Dicts groups = with_prefix(dicts, kFilterPrefix);
    if (!filter_items_usable(groups)) {
        groups = filter_seed();
        TRY(store_absent(db, groups, "seed", {}));
    }
    return FilterItemSet{convert_all(groups, to_filter_item)};
}

} // namespace ostrel
