#include "import/dict_options.h"

#include <algorithm>

#include "base/text.h"
#include "db/customers/kinds.h"

namespace ostrel {
namespace {

struct Alias {
    std::string_view dict_type;
    std::string_view text;
    std::string_view label;
};

constexpr Alias kAliases[] = {
    {kPolicyStatusDict, "B5", "交费有效"},       {kPolicyStatusDict, "b5", "交费有效"},
    {kPolicyStatusDict, "有效", "交费有效"},     {kPolicyStatusDict, "已承保", "交费有效"},
    {kPolicyStatusDict, "缴费有效", "交费有效"}, {kPolicyStatusDict, "缴清", "交清"},
    {kPolicyStatusDict, "契撤", "犹豫期退保"},   {kEducationDict, "09", "小学以下"},
    {kEducationDict, "08", "小学以下"},          {kEducationDict, "小学", "小学以下"},
    {kEducationDict, "初中", "小学以下"},        {kEducationDict, "本科", "大学本科"},
    {kEducationDict, "本科生", "大学本科"},      {kEducationDict, "大学本科生", "大学本科"},
    {kEducationDict, "大专", "大学专科"},        {kEducationDict, "大学专科生", "大学专科"},
};

template <class Matches>
std::optional<std::string_view> first_code(const std::vector<DictItem>& options, Matches matches) {
    const auto found = std::ranges::find_if(options, matches);
    return found == options.end() ? std::nullopt : std::optional<std::string_view>(found->code);
}

} // namespace

std::vector<DictItem> usable_dict_options(const std::vector<DictItem>& items) {
    std::vector<DictItem> options;
    for (const DictItem& item : items) {
        const std::string_view label = trim(item.label);
        // An empty code would store nothing for the agent's value, and call the row a success.
        const std::string_view code = trim(item.code);
        if (!label.empty() && label != "全部" && item.code != "ALL" && !code.empty()) {
            options.push_back({std::string(code), std::string(label)});
        }
    }
    return options;
}

ImportDictMap build_import_dict_map(const Dicts& dicts) {
    ImportDictMap map;
    for (const auto& [type, items] : dicts) {
        if (auto options = usable_dict_options(items); !options.empty() && !type.empty()) {
            map.emplace(type, std::move(options));
        }
    }
    return map;
}

std::optional<std::string_view> lookup_dict_code(std::string_view text,
                                                 const std::vector<DictItem>& options) {
    if (const auto code = first_code(options, [&](auto& option) { return option.label == text; })) {
        return code;
    }
    const std::string lower = ascii_lower(text);
    return first_code(options, [&](auto& option) { return ascii_lower(option.code) == lower; });
}

std::optional<std::string_view> dict_code_of_cell(std::string_view text, std::string_view dict_type,
                                                  const std::vector<DictItem>& options) {
    auto code = lookup_dict_code(text, options);
    for (const Alias& alias : kAliases) {
        if (!code && alias.dict_type == dict_type && alias.text == text) {
            code = lookup_dict_code(alias.label, options);
        }
    }
    if (!code && dict_type == kPolicyStatusDict) {
        code = lookup_dict_code(replace_all(text, "缴", "交"), options);
    }
    const auto is_picked = [&](auto& option) { return as_drop_down_choice(option.label) == text; };
    return code ? code : first_code(options, is_picked);
}

std::string as_drop_down_choice(std::string_view label) {
    return replace_all(label, ",", "，");
}

} // namespace ostrel
