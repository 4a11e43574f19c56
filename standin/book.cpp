#include "standin/book.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "json/write.h"
#include "standin/filter.h"
#include "standin/site.h"

namespace ostrel::standin {
namespace {

std::string success(std::string_view members) {
    return fmt::format(R"({{"returnCode":"0000","returnMsg":"成功",{}}})", members);
}

} // namespace

Book::Book(std::size_t size) {
    const Date today = local_today();
    customers_.reserve(size);
    for (std::size_t index = 0; index < size; ++index) {
        const auto& customer = customers_.emplace_back(made_up::customer(index, today));
        listings_.push_back(json::write(customer.listing));
        by_id_[customer.listing.clientMainId] = &customer;
        for (const made_up::Policy& policy : customer.policies) {
            policies_[policy.line.polNo] = &policy;
        }
    }
}

std::string Book::client_list(const Json& request) const {
    const std::size_t page_no = request.at("pageNo");
    const std::size_t page_size = request.at("pageSize");
    require(page_no > 0 && page_size > 0 && request.at("usePagePlugin") == "Y", "paging");

    const Json& searches = request.at("searchTypeNoAndValueDTOS");
    const std::vector<std::string> found =
        searches.empty() ? std::vector<std::string>() : find(searches);
    const std::span<const std::string> listings = searches.empty() ? listings_ : found;
    const std::size_t total = listings.size();
    const auto rest = listings.subspan(std::min((page_no - 1) * page_size, total));
    const auto page = rest.first(std::min(page_size, rest.size()));
    const Json paging = {
        {"totalResults", total},
        {"totalPageSize", (total + page_size - 1) / page_size},
        {"currentPage", page_no},
        {"isHaveNext", page_no * page_size < total},
    };
    return success(
        fmt::format(R"("pageBean":{},"clientList":[{}])", paging.dump(), fmt::join(page, ",")));
}

std::vector<std::string> Book::find(const Json& searches) const {
    const Filter filter(searches);
    std::vector<std::string> found;
    for (std::size_t index = 0; index < customers_.size(); ++index) {
        if (filter.passes(customers_[index], index)) {
            found.push_back(listings_[index]);
        }
    }
    return found;
}

std::string Book::filter_items(const Json& request) const {
    require(request.at("businessCode") == "005", "businessCode");
    return success(R"("res":)" + filter_groups().dump());
}

std::string Book::client_detail(const Json& request) const {
    const made_up::Customer& customer = *by_id_.at(request.at("clientMainId"));
    return success(
        fmt::format(R"("data":{{"clientBasicInfo":{}}})", json::write(customer.profile)));
}

std::string Book::policy_list(const Json& request) const {
    require(request.at("queryType") == "101", "queryType");
    std::vector<std::string> entries;
    for (const made_up::Policy& policy : by_id_.at(request.at("clientMainId"))->policies) {
        entries.push_back(fmt::format(R"({{"polInfo":{}}})", json::write(policy.line)));
    }
    return success(fmt::format(
        R"("data":[{{"labelEnum":"PROPERTY","polList":[]}},{{"labelEnum":"ALL","polList":[{}]}}])",
        fmt::join(entries, ",")));
}

std::string Book::policy_detail(const Json& request) const {
    const made_up::Policy& policy = *policies_.at(request.at("polNoList").at(0));
    return success(R"("data":)" + json::write(policy.detail));
}

} // namespace ostrel::standin
