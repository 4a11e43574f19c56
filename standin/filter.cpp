#include "standin/filter.h"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace ostrel {
extern const std::string_view kStandinFilterSeed;
}

namespace ostrel::standin {
namespace {

using made_up::Customer;
using made_up::Listing;

constexpr std::string_view kAgeSearch = "010202_001";
constexpr std::string_view kBirthdaySearch = "010201_001";

/// The month and day that a text ends in, as one number.
int month_day(std::string_view text) {
    const auto pieces = split(text, '-');
    return parse_number<int>(pieces.at(pieces.size() - 2)).value() * 100 +
           parse_number<int>(pieces.back()).value();
}

/// "18-35"
Filter::Test age_test(std::string_view range) {
    const auto ends = split(range, '-');
    return [least = parse_number<int>(ends.at(0)).value(),
            most = parse_number<int>(ends.at(1)).value()](const Customer& customer,
                                                          std::size_t /*index*/) {
        const auto age = parse_number<int>(customer.listing.clientAge);
        return age && *age >= least && *age <= most;
    };
}

/// "12-20;1-10"
Filter::Test birthday_test(std::string_view range) {
    const auto ends = split(range, ';');
    return [first = month_day(ends.at(0)), last = month_day(ends.at(1))](const Customer& customer,
                                                                         std::size_t /*index*/) {
        const int day = month_day(customer.listing.clientBirthDay);
        return first <= last ? day >= first && day <= last : day >= first || day <= last;
    };
}

/// `place` counts among the group's `count` options, "全部" being the first.
Filter::Test option_test(const std::string& group, const Json& option, std::size_t place,
                         std::size_t count) {
    static const std::map<std::string, std::string Listing::*> product_flags = {
        {"life", &Listing::isBuyLife},
        {"property", &Listing::isBuyProperty},
        {"pension", &Listing::isBuyPension},
        {"health", &Listing::isBuyHealth},
    };
    return
        [=, value = option["value"].get<std::string>(), label = option["label"].get<std::string>()](
            const Customer& customer, std::size_t index) {
            if (place == 0) {
                return true;
            }
            if (group == "customer_type") {
                return customer.listing.clientType == value;
            }
            if (group == "marital") {
                return customer.listing.mariSts == value;
            }
            if (group == "edu") {
                return customer.profile.eduDescription == label;
            }
            if (group == "prod_info") {
                return customer.listing.*product_flags.at(value) == "Y";
            }
            if (group == "pol_status") {
                return std::ranges::any_of(customer.policies, [&](const made_up::Policy& policy) {
                    return policy.line.polStsDesc == label;
                });
            }
            // No record shows the other groups, so each customer is dealt one of their options.
            return made_up::draw(index, group, count - 1) == place - 1;
        };
}

Filter::Test test_for(const Json& search) {
    const std::string number = search.at("searchTypeNo");
    if (number == kAgeSearch) {
        return age_test(search.at("searchTypeValue").get<std::string>());
    }
    if (number == kBirthdaySearch) {
        return birthday_test(search.at("searchTypeValue").get<std::string>());
    }
    for (const Json& group : filter_groups()) {
        const Json& options = group["items"];
        for (std::size_t place = 0; place < options.size(); ++place) {
            if (options[place].value("searchTypeNo", "") == number) {
                return option_test(group["groupCode"], options[place], place, options.size());
            }
        }
    }
    throw std::invalid_argument("searchTypeNo");
}

Json make_filter_groups() {
    Json seed = Json::parse(kStandinFilterSeed);
    seed["cache_filter_source"].push_back({{"code", "031"},
                                           {"label", "线上活动"},
                                           {"searchTypeNo", "010204_005"},
                                           {"paramsCode", "sourceId"}});
    Json groups = Json::array();
    for (const auto& [type, options] : seed.items()) {
        for (Json& option : options) {
            option["value"] = option["code"];
            option.erase("code");
        }
        groups.push_back({{"groupCode", split_once(type, "filter_")->second}, {"items", options}});
    }
    return groups;
}

} // namespace

const Json& filter_groups() {
    static const Json groups = make_filter_groups();
    return groups;
}

Filter::Filter(const Json& searches) {
    for (const Json& search : searches) {
        tests_.push_back(test_for(search));
    }
}

} // namespace ostrel::standin
