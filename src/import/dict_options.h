#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/dict.h"

namespace ostrel {

/// The options that a cell can stand for, by dictionary type. A field whose dictionary has none is
/// absent, and is imported as typed.
using ImportDictMap = std::map<std::string, std::vector<DictItem>, std::less<>>;

/// Trimmed, and without the option that means "any" or one that has no code.
std::vector<DictItem> usable_dict_options(const std::vector<DictItem>& items);

ImportDictMap build_import_dict_map(const Dicts& dicts);

/// By label, or else by code in any letter case.
std::optional<std::string_view> lookup_dict_code(std::string_view text,
                                                 const std::vector<DictItem>& options);

/// Also knows the other spellings that the portal and the template use. The code lives in
/// `options`.
std::optional<std::string_view> dict_code_of_cell(std::string_view text, std::string_view dict_type,
                                                  const std::vector<DictItem>& options);

/// A comma would end the choice in a drop-down list.
std::string as_drop_down_choice(std::string_view label);

} // namespace ostrel
