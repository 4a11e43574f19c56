// The built-in pack over many rows, against ten runs over a tenth as many: it must scale linearly.
#include "compare.h"
#include "mock_data/customer.h"
#include "todo_engine/active_pack.h"
#include "todo_engine/evaluate.h"

namespace ostrel {
namespace {

RuleInputs rows_of(std::size_t customer_count) {
    RuleInputs inputs;
    for (std::size_t index = 0; index < customer_count; ++index) {
        const auto [listing, person, policies] = made_up::customer(index, local_today());
        const std::string& name = person.clientName;
        const std::string& phone = person.clientMobile;
        inputs.person.push_back({{"name", name},
                                 {"rawName", name},
                                 {"contactName", name},
                                 {"contactPhone", phone},
                                 {"phone", phone},
                                 {"sex", listing.clientSex},
                                 {"age", person.clientAge},
                                 {"marital", person.mariDescription},
                                 {"edu", person.eduDescription},
                                 {"idType", person.idTypeName},
                                 {"idNo", person.idNo},
                                 {"idValid", person.idValidDate},
                                 {"address", person.contaAddress},
                                 {"company", person.companyName},
                                 {"clientNo", person.lbsClientNo}});
        for (const auto& [line, detail] : policies) {
            const RuleRow row = {{"polNo", line.polNo},
                                 {"plan", line.planName},
                                 {"contactName", name},
                                 {"contactPhone", phone}};
            inputs.policy.emplace_back(row).set("status", line.polStsDesc);
            for (const made_up::Beneficiary& heir : detail.beneficiaryClientInfoList) {
                inputs.beneficiary.emplace_back(row).set("benType", heir.benType);
                inputs.beneficiary.back().set("benefName", heir.benefName);
            }
        }
    }
    return inputs;
}

void rules_over_100000_persons_against_10_times_10000(benchmark::State& state) {
    const RuleInputs many = rows_of(100'000);
    const RuleInputs few = rows_of(10'000);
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
