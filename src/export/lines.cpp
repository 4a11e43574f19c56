#include "export/lines.h"

#include <unordered_set>

#include "base/text.h"

namespace ostrel {
namespace {

const PolicyDetail kNoDetail;

template <class Line, class Row>
std::vector<Line> list_rows(const std::vector<PolicyLine>& policies,
                            std::vector<Row> PolicyDetail::*rows) {
    std::vector<Line> lines;
    for (const PolicyLine& policy : policies) {
        for (const Row& row : policy.detail.*rows) {
            lines.push_back({policy, row});
        }
    }
    return lines;
}

} // namespace

std::string PolicyLine::pol_no() const {
    return first_non_empty({detail.basics.polNo, policy.polNo});
}

std::string PolicyLine::applicant_name() const {
    return first_non_empty({detail.applicant_name, policy.appClientName});
}

std::string PolicyLine::contact_name() const {
    return first_non_empty({applicant_name(), customer.name()});
}

std::string PolicyLine::applicant_mobile() const {
    const bool is_own_policy =
        policy.relationDesc == "本人" ||
        (!customer.name().empty() && contains(policy.appClientName, customer.name()));
    return policy.appClientMobile.empty() && is_own_policy ? customer.phone()
                                                           : policy.appClientMobile;
}

std::vector<PolicyLine> list_policies(const std::vector<Customer>& customers,
                                      const PolicyDetailMap& details) {
    std::vector<PolicyLine> lines;
    std::unordered_set<std::string_view> seen;
    for (const Customer& customer : customers) {
        for (const PortalPolicyRow& policy : customer.policies) {
            if (policy.polNo.empty() || seen.insert(policy.polNo).second) {
                const auto found = details.find(policy.polNo);
                lines.push_back(
                    {customer, policy, found == details.end() ? kNoDetail : found->second});
            }
        }
    }
    return lines;
}

std::vector<PlanLine> list_plans(const std::vector<PolicyLine>& policies) {
    return list_rows<PlanLine>(policies, &PolicyDetail::plans);
}

std::vector<BeneficiaryLine> list_beneficiaries(const std::vector<PolicyLine>& policies) {
    return list_rows<BeneficiaryLine>(policies, &PolicyDetail::beneficiaries);
}

} // namespace ostrel
