#pragma once

#include <string_view>
#include <vector>

#include "import/dict_options.h"
#include "import/sheet_specs.h"

// What the template and the example share.
namespace ostrel {

/// The four sheets with their header rows, and an empty summary. Written by base/write.cpp.
extern const std::string_view kImportTemplateBase;

inline constexpr std::string_view kDropDownErrorTitle = "输入有误";
inline constexpr std::string_view kDropDownErrorText = "请从下拉列表中选择";

struct DictColumn {
    std::size_t column = 0;
    std::vector<std::string_view> labels;
};

/// Empty for a field without a dictionary.
std::vector<std::string_view> usable_labels(const ImportDictMap& dicts, const CustField& field);

/// The columns that get a drop-down list, in the order of the fields.
std::vector<DictColumn> dict_columns(const ImportDictMap& dicts, const ImportSheetSpec& spec,
                                     const HeaderRow& headers);

} // namespace ostrel
