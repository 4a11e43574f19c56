#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "todo_engine/rule_pack.h"
#include "todo_engine/rule_row.h"

namespace ostrel {

/// Blank, or one of the ways in which the portal's systems write that they have no value.
bool is_empty_token(std::string_view text);

/// "35" and "35岁" are 35 years, "3个月" and "20天" none yet; anything else is no age.
std::optional<std::uint32_t> parse_age_years(std::string_view text);

/// The right-hand side of a condition, if it has one.
std::optional<std::string> resolve_cond_value(const Cond& cond, const RuleRow& row,
                                              const ByName<Json>& params);

/// A value that cannot be read as what the operator needs makes the condition fail.
bool holds(const Cond& cond, const RuleRow& row, const ByName<Json>& params, Date today);

} // namespace ostrel
