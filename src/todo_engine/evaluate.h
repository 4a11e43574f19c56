#pragma once

#include <string>
#include <vector>

#include "base/clock.h"
#include "todo_engine/rule_pack.h"
#include "todo_engine/rule_row.h"

namespace ostrel {

struct RuleTodo {
    std::string ruleId;
    std::string category;
    std::string contactName;
    std::string contactPhone;
    std::string text;
};

/// The to-dos in the order of the rules and, for each rule, of the rows.
std::vector<RuleTodo> evaluate_rule_pack(const RulePack& pack, const RuleInputs& inputs,
                                         Date today);

/// Fills each `{key}` of the rule's text from the row. What is put in is not looked at again.
RuleTodo render_rule_todo(const Rule& rule, const RuleRow& row);

} // namespace ostrel
