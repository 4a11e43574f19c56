#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "db/sql/table.h"
#include "json/record.h"

namespace ostrel {

/// One option of a dictionary.
struct DictItem {
    std::string code;
    std::string label;
    /// With `paramsCode`: how the portal's filter names the option.
    std::string searchTypeNo;
    std::string paramsCode;

    bool operator==(const DictItem&) const = default;
};
JSON_RECORD(DictItem, JSON_FIELD(code), JSON_FIELD(label),
            JSON_FIELD(searchTypeNo).omitted_when_empty(),
            JSON_FIELD(paramsCode).omitted_when_empty())

/// The options of each dictionary type, in their order. All owners share them.
using Dicts = std::map<std::string, std::vector<DictItem>>;

Dicts with_prefix(Dicts dicts, std::string_view prefix);

TableSpec dict_table();

Result<Dicts> load_dicts(LocalDb& db);

/// All or nothing, along with the profile values that the new labels turn into codes.
Result<> replace_dict(LocalDb& db, std::string_view type, std::string_view source,
                      const std::vector<DictItem>& items);

} // namespace ostrel
