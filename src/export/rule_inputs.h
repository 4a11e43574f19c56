#pragma once

#include <vector>

#include "export/lines.h"
#include "todo_engine/rule_row.h"

namespace ostrel {

/// The exported records as the rule packs see them; docs/rule-packs.md lists the keys.
RuleInputs build_rule_inputs(const std::vector<Customer>& customers,
                             const std::vector<PolicyLine>& policies);

} // namespace ostrel
