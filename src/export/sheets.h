#pragma once

#include <string>

#include "export/frame.h"
#include "export/lines.h"
#include "todo_engine/evaluate.h"

// The six sheets that are tables.
namespace ostrel {

struct TodoLine {
    const RuleTodo& todo;
    const std::string& today;
};

extern const Table<TodoLine> kTodoSheet;
extern const Table<Customer> kPersonSheet;
extern const Table<PolicyLine> kPolicySheet;
extern const Table<PlanLine> kPlanSheet;
extern const Table<BeneficiaryLine> kBeneficiarySheet;
extern const Table<Customer> kIncompleteSheet;

} // namespace ostrel
