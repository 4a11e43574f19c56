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

void rules_over_100000_persons_against_10_times_10000(benchmark::State& state) {
    const RuleInputs few = rows_of(10'000); // first, or a scattered heap would slow the floor
    const RuleInputs many = rows_of(100'000);
    const auto evaluate = [](const RuleInputs& inputs, int times) {
        for (int run = 0; run < times; ++run) {
            evaluate_rule_pack(*builtin_rule_pack().pack, inputs, local_today());
        }
    };
    compare(state, {.work = [&] { evaluate(many, 1); }, .floor = [&] { evaluate(few, 10); }});
}
BENCHMARK(rules_over_100000_persons_against_10_times_10000)->Apply(as_long_comparison);

} // namespace
} // namespace ostrel
