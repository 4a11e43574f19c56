#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "mock_data/records.h"

namespace ostrel::made_up {

inline constexpr std::size_t kUsualCount = 2170;

/// Among any this many customers in a row, every built-in to-do rule finds something.
inline constexpr std::size_t kQuirkPeriod = 100;

struct Policy {
    PolicyLine line;
    PolicyDetail detail;
};

struct Customer {
    Listing listing;
    Profile profile;
    /// Two, with four plans and three beneficiaries between them.
    std::vector<Policy> policies;
};

/// Always the same for one index and day. No number in it is anybody's: the identity numbers are
/// of a region that does not exist.
Customer customer(std::size_t index, Date today);

/// A number below `count` that looks random, and is fixed by the customer and the question.
std::size_t draw(std::size_t index, std::string_view question, std::size_t count);

} // namespace ostrel::made_up
