#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "json/value.h"
#include "mock_data/customer.h"

namespace ostrel::standin {

/// The portal's list of filter groups: the program's seed, and one source more.
const Json& filter_groups();

/// The searches of a request for the customer list, all of which a customer has to pass.
class Filter {
public:
    using Test = std::function<bool(const made_up::Customer&, std::size_t index)>;

    /// Throws for a search that the portal does not offer.
    explicit Filter(const Json& searches);

    bool passes(const made_up::Customer& customer, std::size_t index) const {
        return std::ranges::all_of(tests_, [&](const Test& test) { return test(customer, index); });
    }

private:
    std::vector<Test> tests_;
};

} // namespace ostrel::standin
