// The built-in pack over many rows, against ten runs over a tenth as many: it must scale linearly.
#include "compare.h"
#include "export/rule_inputs.h"
#include "support/answers.h"
#include "todo_engine/active_pack.h"
#include "todo_engine/evaluate.h"

namespace ostrel {
namespace {

RuleInputs rows_of(std::size_t customer_count) {
    const ExportContent content = read_answers(Answers(standin::Book(customer_count)));
    return build_rule_inputs(content.customers, list_policies(content.customers, content.details));
}

void rules(benchmark::State& state) {
    // The few first, or a scattered heap would slow the floor.
    const RuleInputs few = rows_of(size_of(state) / 10);
    const RuleInputs many = rows_of(size_of(state));
    const auto evaluate = [](const RuleInputs& inputs, int times) {
        for (int run = 0; run < times; ++run) {
            evaluate_rule_pack(*builtin_rule_pack().pack, inputs, local_today());
        }
    };
    compare(state,
            {.goal = 1.3, .work = [&] { evaluate(many, 1); }, .floor = [&] { evaluate(few, 10); }});
}
BENCHMARK(rules)->Name("Rules over {} persons")->Arg(sized(100'000))->Apply(as_long_comparison);

} // namespace
} // namespace ostrel
