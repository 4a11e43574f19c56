#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "json/record.h"

// What the portal's answer says about a policy. Reading never fails: whatever is not there is
// empty.
namespace ostrel {

/// One insured plan.
struct PlanRow {
    std::string planFullName;
    std::string planName;
    std::string planType;
    std::string planCode;
    std::string benSts;
    std::string decisionDesc;
    std::string dividendAccount;
    std::string units;
    std::string insName;
    std::string effDate;
    std::string period;
    std::string sumIns;
    std::string premType;
    std::string totModalPrem;
    std::string premTerm;

    const std::string& title() const { return planFullName.empty() ? planName : planFullName; }
};
JSON_RECORD(PlanRow, JSON_FIELD(planFullName), JSON_FIELD(planName), JSON_FIELD(planType),
            JSON_FIELD(planCode), JSON_FIELD(benSts), JSON_FIELD(decisionDesc),
            JSON_FIELD(dividendAccount), JSON_FIELD(units), JSON_FIELD(insName),
            JSON_FIELD(effDate), JSON_FIELD(period), JSON_FIELD(sumIns), JSON_FIELD(premType),
            JSON_FIELD(totModalPrem), JSON_FIELD(premTerm))

/// One beneficiary, on death or on survival.
struct BeneficiaryRow {
    std::string benefName;
    std::string benType;
    std::string idNo;
    std::string birthDate;
    std::string benTel;
    std::string benefSeq;
    std::string rate;
};
JSON_RECORD(BeneficiaryRow, JSON_FIELD(benefName), JSON_FIELD(benType), JSON_FIELD(idNo),
            JSON_FIELD(birthDate), JSON_FIELD(benTel), JSON_FIELD(benefSeq), JSON_FIELD(rate))

/// The policy's number, and who pays from where.
struct PolicyBasics {
    std::string polNo;
    std::string bankAcctNo;
    std::string bankName;
    std::string payorName;
};
JSON_RECORD(PolicyBasics, JSON_FIELD(polNo), JSON_FIELD(bankAcctNo), JSON_FIELD(bankName),
            JSON_FIELD(payorName))

struct PolicyDetail {
    PolicyBasics basics;
    std::string applicant_name;
    std::string applicant_phone;
    std::string insured_name;
    /// Of the primary plans, or of all when none is primary; joined by "、".
    std::string plan_names;
    /// Each once, joined by "、".
    std::string death_beneficiary_names;
    std::vector<PlanRow> plans;
    /// By `benefSeq`: the numbers in their order, then the other texts.
    std::vector<BeneficiaryRow> beneficiaries;
};

PolicyDetail read_policy_detail(std::string_view answer);

/// By policy number. It lasts for one export and is never stored.
using PolicyDetailMap = std::unordered_map<std::string, PolicyDetail>;

/// Any decimal number, cut to its whole part and to what fits.
std::optional<std::int64_t> parse_sort_int(std::string_view text);

} // namespace ostrel
