#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "db/dict.h"
#include "json/record.h"

namespace ostrel {

/// One option of a to-do dictionary.
struct DictOption {
    std::string code;
    std::string label;
};
JSON_RECORD(DictOption, JSON_FIELD(code), JSON_FIELD(label))

/// One option of a filter of the customer list. The value "ALL" selects every customer.
struct FilterItem {
    std::string label;
    std::string value;
    std::optional<std::string> searchTypeNo;
    std::optional<std::string> paramsCode;
};
JSON_RECORD(FilterItem, JSON_FIELD(label), JSON_FIELD(value),
            JSON_FIELD(searchTypeNo).omitted_when_empty(),
            JSON_FIELD(paramsCode).omitted_when_empty())

struct FilterItemSet {
    std::map<std::string, std::vector<FilterItem>> items;
};
JSON_RECORD(FilterItemSet, JSON_FIELD(items))

using DictOptions = std::map<std::string, std::vector<DictOption>>;

/// Stores each built-in dictionary and group of the filter seed whose type has no stored option.
Result<> ensure_builtin_dicts(LocalDb& db);

// Three views of the stored dictionaries, the built-in ones included.

Result<Dicts> list_dicts(LocalDb& db);

/// The `todo_` types.
Result<DictOptions> list_dict_options(LocalDb& db);

/// The filter groups. The seed takes their place when the page could do nothing with them.
Result<FilterItemSet> load_filter_items(LocalDb& db);

} // namespace ostrel
