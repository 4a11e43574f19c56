#include "import/blanks/base_workbook.h"

namespace ostrel {

std::vector<std::string_view> usable_labels(const ImportDictMap& dicts, const CustField& field) {
    std::vector<std::string_view> labels;
    if (const auto options = dicts.find(field.dict_type); options != dicts.end()) {
        for (const DictItem& option : options->second) {
            labels.emplace_back(option.label);
        }
    }
    return labels;
}

std::vector<DictColumn> dict_columns(const ImportDictMap& dicts, const ImportSheetSpec& spec,
                                     const HeaderRow& headers) {
    std::vector<DictColumn> columns;
    for (const CustField& field : spec.kind.fields) {
        const auto header = headers.columns.find(field.label);
        if (header != headers.columns.end() && dicts.contains(field.dict_type)) {
            columns.push_back({header->second, usable_labels(dicts, field)});
        }
    }
    return columns;
}

} // namespace ostrel
