#pragma once

#include <string>
#include <vector>

#include "export/customer.h"
#include "export/policy_detail.h"

namespace ostrel {

/// A policy whose detail the portal did not give.
struct FailedPolicy {
    std::string polNo;
    std::string message;
};

/// What one export has gathered.
struct ExportContent {
    /// Names the run; may be empty.
    std::string order_id;
    std::vector<Customer> customers;
    PolicyDetailMap details;
    std::vector<FailedPolicy> failed_policies;
};

} // namespace ostrel
