#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "json/record.h"

namespace ostrel {

/// A customer, a policy, an insured plan or a beneficiary; the caller knows which.
struct CustRow {
    /// Below 1 for a row that is not stored yet.
    std::int64_t id = 0;
    std::string ownerUid;
    std::int64_t customerId = 0;
    std::int64_t policyId = 0;
    std::map<std::string, std::string, std::less<>> fields;
    std::string updatedAt;
    /// This and the next two are for customers only.
    bool pinned = false;
    bool locked = false;
    bool isManual = false;
};
JSON_RECORD(CustRow, JSON_FIELD(id), JSON_FIELD(ownerUid), JSON_FIELD(customerId),
            JSON_FIELD(policyId), JSON_FIELD(fields), JSON_FIELD(updatedAt), JSON_FIELD(pinned),
            JSON_FIELD(locked), JSON_FIELD(isManual))

struct CustDetail {
    std::optional<CustRow> customer;
    std::vector<CustRow> policies;
    std::vector<CustRow> plans;
    std::vector<CustRow> beneficiaries;
};
JSON_RECORD(CustDetail, JSON_FIELD(customer), JSON_FIELD(policies), JSON_FIELD(plans),
            JSON_FIELD(beneficiaries))

} // namespace ostrel
