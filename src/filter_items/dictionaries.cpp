#include "filter_items/dictionaries.h"

#include <algorithm>
#include <iterator>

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
Result<std::map<std::string, std::vector<Option>>> list_types(LocalDb& db, std::string_view prefix,
                                                              Option (*convert)(const DictItem&)) {
    TRY_ASSIGN(const Dicts dicts, list_dicts(db));
    std::map<std::string, std::vector<Option>> options;
    for (const auto& [type, items] : dicts) {
        if (type.starts_with(prefix)) {
            std::ranges::transform(items, std::back_inserter(options[type]), convert);
        }
    }
    return options;
}

} // namespace

Result<> ensure_builtin_dicts(LocalDb& db) {
    TRY_ASSIGN(const Dicts stored, load_dicts(db));
    for (const auto& [type, items] : builtin_dicts()) {
        if (!stored.contains(type)) {
            TRY(replace_dict(db, type, "builtin", items));
        }
    }
    return {};
}

Result<Dicts> list_dicts(LocalDb& db) {
    TRY(ensure_builtin_dicts(db));
    return load_dicts(db);
}

Result<DictOptions> list_dict_options(LocalDb& db) {
    return list_types(db, "todo_", to_dict_option);
}

Result<FilterItemSet> load_filter_items(LocalDb& db) {
    FilterItemSet set;
    TRY_ASSIGN(set.items, list_types(db, "cache_filter_", to_filter_item));
    return set;
}

} // namespace ostrel
