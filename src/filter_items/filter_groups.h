#pragma once

#include <string_view>

#include "db/dict.h"

// The dictionaries that feed the filters of the customer list.
namespace ostrel {

/// The type of a filter group's dictionary is this, followed by the group's name.
inline constexpr std::string_view kFilterPrefix = "cache_filter_";

/// Every group, as it is until the portal or the service has said otherwise.
const Dicts& filter_seed();

/// The known groups in the portal's answer; none when it holds no list of groups.
Dicts parse_portal_filter_items(std::string_view answer);

/// Whether any option selects something, as "全部" does not.
bool filter_items_have_values(const Dicts& groups);

/// Whether a label is one that the filters are known to have, and so was not garbled on its way.
bool looks_like_filter_label(std::string_view label);

bool filter_items_usable(const Dicts& groups);

/// Whether a group that only the portal can evaluate says how to ask the portal for an option.
bool has_portal_search_codes(const Dicts& groups);

} // namespace ostrel
