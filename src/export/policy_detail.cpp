#include "export/policy_detail.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/text.h"
#include "json/document.h"

namespace ostrel {
namespace {

using json::Node;

template <class Names>
std::string joined(const Names& names) {
    return fmt::to_string(fmt::join(names, "、"));
}

std::vector<PlanRow> policy_plan_rows(Node payload) {
    const Node list = payload["polBenInfoList"]
                          .or_else(payload["planList"])
                          .or_else(payload["policyPlanList"])
                          .or_else(payload["plans"]);
    std::vector<PlanRow> plans = json::read_each<PlanRow>(list, &Node::text);
    std::erase_if(plans, [](const PlanRow& plan) { return plan.title().empty(); });
    return plans;
}

std::string plan_names_of(Node payload) {
    std::vector<std::string> others;
    std::vector<std::string> primary;
    for (const Node plan : payload["polBenInfoList"].elements()) {
        if (auto title = json_first_text(plan, {"planFullName", "planName"}); !title.empty()) {
            (plan["isPrimaryPlan"].string() == "Y" ? primary : others).push_back(std::move(title));
        }
    }
    return joined(primary.empty() ? others : primary);
}

std::string first_text_in(Node list, std::string_view key) {
    for (const Node element : list.elements()) {
        if (std::string text = element[key].text(); !text.empty()) {
            return text;
        }
    }
    return {};
}

bool beneficiary_order(const BeneficiaryRow& one, const BeneficiaryRow& other) {
    const std::optional<std::int64_t> first = parse_sort_int(one.benefSeq);
    const std::optional<std::int64_t> second = parse_sort_int(other.benefSeq);
    if (first && second) {
        return *first < *second;
    }
    return first || (!second && trim(one.benefSeq) < trim(other.benefSeq));
}

std::vector<BeneficiaryRow> policy_beneficiaries(Node payload) {
    auto rows = json::read_each<BeneficiaryRow>(payload["beneficiaryClientInfoList"], &Node::text);
    std::stable_sort(rows.begin(), rows.end(), beneficiary_order);
    return rows;
}

std::string death_beneficiary_names(const std::vector<BeneficiaryRow>& rows) {
    std::vector<std::string_view> names;
    for (const BeneficiaryRow& row : rows) {
        const std::string_view name = trim(row.benefName);
        if (contains(row.benType, "身故") && !name.empty() &&
            std::ranges::count(names, name) == 0) {
            names.push_back(name);
        }
    }
    return joined(names);
}

} // namespace

PolicyDetail read_policy_detail(std::string_view answer) {
    const auto document = json::Document::parse_or_empty(answer);
    const Node payload = document["data"].or_else(document.root());
    const Node applicant = payload["appClientInfo"];

    PolicyDetail detail{
        .basics = json::read_texts<PolicyBasics>(payload["polBasicInfo"], &Node::text),
        .applicant_phone = json_first_text(applicant, {"phoneNumber3", "contactPhoneNumber"}),
        .plan_names = plan_names_of(payload),
        .plans = policy_plan_rows(payload),
        .beneficiaries = policy_beneficiaries(payload),
    };
    detail.applicant_name =
        first_non_empty({applicant["clientName"].text(), detail.basics.payorName});
    detail.insured_name =
        first_non_empty({first_text_in(payload["insClientInfoList"], "clientName"),
                         first_text_in(payload["polBenInfoList"], "insName")});
    detail.death_beneficiary_names = death_beneficiary_names(detail.beneficiaries);
    return detail;
}

std::optional<std::int64_t> parse_sort_int(std::string_view text) {
    using Limits = std::numeric_limits<std::int64_t>;
    text = trim(text);
    if (const auto whole = parse_number<std::int64_t>(text)) {
        return whole;
    }
    const auto number = parse_number<long double>(text);
    if (!number) {
        return std::nullopt;
    }
    if (std::abs(*number) >= static_cast<long double>(Limits::max())) {
        return *number < 0 ? Limits::min() : Limits::max();
    }
    return std::isnan(*number) ? 0 : static_cast<std::int64_t>(*number);
}

} // namespace ostrel
