#pragma once

#include <string>
#include <vector>

#include "export/customer.h"
#include "export/policy_detail.h"

// The rows of the policy sheets. They point into the records, which must outlive them.
namespace ostrel {

/// A policy, with the first customer who lists it. Where its detail is silent or was not fetched,
/// the list and then the customer stand in.
struct PolicyLine {
    const Customer& customer;
    const PortalPolicyRow& policy;
    const PolicyDetail& detail;

    std::string pol_no() const;
    std::string applicant_name() const;
    /// The applicant, else the customer.
    std::string contact_name() const;
    /// The list's number; the customer's own when there is none and the applicant is the customer.
    std::string applicant_mobile() const;
};

struct PlanLine : PolicyLine {
    const PlanRow& plan;
};

struct BeneficiaryLine : PolicyLine {
    const BeneficiaryRow& beneficiary;
};

/// Each policy number once. Policies without a number cannot be told apart, and all stay.
std::vector<PolicyLine> list_policies(const std::vector<Customer>& customers,
                                      const PolicyDetailMap& details);

std::vector<PlanLine> list_plans(const std::vector<PolicyLine>& policies);
std::vector<BeneficiaryLine> list_beneficiaries(const std::vector<PolicyLine>& policies);

} // namespace ostrel
