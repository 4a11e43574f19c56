#include "export/rule_inputs.h"

#include "base/text.h"
#include "todo_rules/checks.h"

namespace ostrel {
namespace {

std::string_view incomplete_mark(const Customer& customer) {
    return customer.is_incomplete() ? "1" : "";
}

std::string_view plan_of(const PolicyLine& line) {
    return is_blank(line.detail.plan_names) ? line.policy.planName : line.detail.plan_names;
}

RuleRow person_row(const Customer& customer) {
    const BasicInfo& basic = customer.basic;
    return {
        {"name", present_or(customer.name(), "客户")},
        {"rawName", present_or(customer.name(), "")},
        {"contactName", present_or(customer.name(), "")},
        {"contactPhone", trim(customer.phone())},
        {"phone", trim(customer.phone())},
        {"sex", customer.gender()},
        {"age", trim(basic.clientAge)},
        {"marital", basic.mariDescription},
        {"edu", basic.eduDescription},
        {"idType", basic.idTypeName},
        {"idNo", basic.idNo},
        {"idValid", basic.idValidDate},
        {"address", basic.contaAddress},
        {"company", basic.companyName},
        {"clientNo", basic.lbsClientNo},
        {"incomplete", incomplete_mark(customer)},
    };
}

RuleRow policy_row(const PolicyLine& line) {
    return {
        {"polNo", line.policy.polNo},
        {"plan", plan_of(line)},
        {"status", trim(line.policy.polStsDesc)},
        {"contactName", line.contact_name()},
        {"contactPhone", trim(line.policy.appClientMobile)},
        {"incomplete", incomplete_mark(line.customer)},
    };
}

RuleRow beneficiary_row(const BeneficiaryLine& line) {
    return {
        {"polNo", line.pol_no()},
        {"plan", plan_of(line)},
        {"benType", line.beneficiary.benType},
        {"benefName", line.beneficiary.benefName},
        {"contactName", line.contact_name()},
        {"contactPhone", trim(line.policy.appClientMobile)},
        {"incomplete", incomplete_mark(line.customer)},
    };
}

} // namespace

RuleInputs build_rule_inputs(const std::vector<Customer>& customers,
                             const std::vector<PolicyLine>& policies) {
    RuleInputs inputs;
    for (const Customer& customer : customers) {
        inputs.person.push_back(person_row(customer));
    }
    for (const PolicyLine& line : policies) {
        if (!line.policy.polNo.empty()) {
            inputs.policy.push_back(policy_row(line));
        }
    }
    for (const BeneficiaryLine& line : list_beneficiaries(policies)) {
        inputs.beneficiary.push_back(beneficiary_row(line));
    }
    return inputs;
}

} // namespace ostrel
