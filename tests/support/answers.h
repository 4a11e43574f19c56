#pragma once

#include <string>
#include <utility>
#include <vector>

#include "export/content.h"
#include "standin/book.h"

namespace ostrel {

/// The stand-in portal's answers about all its customers.
struct Answers {
    explicit Answers(const standin::Book& book) {
        for (const made_up::Customer& customer : book.customers()) {
            const std::string& id = customer.listing.clientMainId;
            const Json request = {{"clientMainId", id}, {"queryType", "101"}};
            results.push_back({id, customer.listing.clientName, "run", book.client_detail(request),
                               book.policy_list(request), "ok", "", now_ymd_hms()});
            for (const made_up::Policy& policy : customer.policies) {
                const std::string& number = policy.line.polNo;
                policies.emplace_back(number, book.policy_detail({{"polNoList", {number}}}));
            }
        }
    }

    std::vector<DetailResult> results;
    std::vector<std::pair<std::string, std::string>> policies;
};

inline ExportContent read_answers(const Answers& answers) {
    ExportContent content{"run", read_customers(answers.results)};
    for (const auto& [number, answer] : answers.policies) {
        content.details.emplace(number, read_policy_detail(answer));
    }
    return content;
}

} // namespace ostrel
