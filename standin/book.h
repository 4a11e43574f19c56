#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "json/value.h"
#include "mock_data/customer.h"

namespace ostrel::standin {

/// The agent's customers, and what the portal's JSON endpoints answer about them. Each of those
/// takes the body of its request, and throws when that is not what the endpoint expects.
class Book {
public:
    explicit Book(std::size_t size);

    const std::vector<made_up::Customer>& customers() const { return customers_; }

    std::string client_list(const Json& request) const;
    std::string filter_items(const Json& request) const;
    std::string client_detail(const Json& request) const;
    std::string policy_list(const Json& request) const;
    std::string policy_detail(const Json& request) const;

private:
    /// The lines of those who pass the searches.
    std::vector<std::string> find(const Json& searches) const;

    std::vector<made_up::Customer> customers_;
    /// The customers' lines of the list, written once so that a benchmark does not measure us.
    std::vector<std::string> listings_;
    std::unordered_map<std::string, const made_up::Customer*> by_id_;
    std::unordered_map<std::string, const made_up::Policy*> policies_;
};

} // namespace ostrel::standin
