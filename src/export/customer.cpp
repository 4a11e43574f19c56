#include "export/customer.h"

#include <unordered_set>

#include "base/text.h"
#include "json/document.h"
#include "todo_rules/checks.h"

namespace ostrel {
namespace {

json::Node client_basic_info_of(const json::Document& answer) {
    return answer["data"]["clientBasicInfo"].or_else(answer["clientBasicInfo"]);
}

std::string join_phone_list(json::Node basic, std::string_view key) {
    std::vector<std::string> phones;
    for (const json::Node entry : basic["clientPhoneInfo"][key].elements()) {
        std::string phone = entry.is_string()
                                ? entry.text()
                                : json_first_text(entry, {"phoneNo", "mobile", "clientMobile"});
        if (!phone.empty()) {
            phones.push_back(std::move(phone));
        }
    }
    return fmt::to_string(fmt::join(phones, ";"));
}

json::Node tab_of_all_policies(const json::Document& answer) {
    for (const json::Node tab : answer["data"].elements()) {
        if (tab["labelEnum"].string() == "ALL") {
            return tab;
        }
    }
    return {};
}

/// A policy that is listed twice stays twice: `list_policies` keeps each number once anyway.
std::vector<PortalPolicyRow> parse_policy_list(std::string_view text) {
    const auto answer = json::Document::parse_or_empty(text);
    std::vector<PortalPolicyRow> policies;
    for (const json::Node entry : tab_of_all_policies(answer)["polList"].elements()) {
        if (entry["polInfo"].exists()) {
            policies.push_back(
                json::read_texts<PortalPolicyRow>(entry["polInfo"], &json::Node::text));
        }
    }
    return policies;
}

Customer read_customer(const DetailResult& result) {
    const auto answer = json::Document::parse_or_empty(result.detailJson);
    const json::Node basic = client_basic_info_of(answer);
    return {
        .result = {.clientMainId = result.clientMainId,
                   .clientName = result.clientName,
                   .fetchStatus = result.fetchStatus,
                   .fetchError = result.fetchError},
        .basic = json::read_texts<BasicInfo>(basic, &json::Node::text),
        .main_phones = join_phone_list(basic, "clientMainPhoneList"),
        .policy_phones = join_phone_list(basic, "clientPolPhoneList"),
        .policies = parse_policy_list(result.polJson),
    };
}

} // namespace

std::string Customer::gender() const {
    const std::string_view sex = trim(basic.clientSex);
    if (sex == "1" || sex == "M" || sex == "m") {
        return "男";
    }
    return sex == "2" || sex == "F" || sex == "f" ? "女" : std::string(sex);
}

bool Customer::is_incomplete() const {
    return contains_any(name(), {"*", "＊"}) || is_missing(phone());
}

std::vector<Customer> read_customers(const std::vector<DetailResult>& results) {
    std::vector<Customer> customers;
    customers.reserve(results.size());
    std::unordered_set<std::string_view> seen;
    for (const DetailResult& result : results) {
        if (result.clientMainId.empty() || seen.insert(result.clientMainId).second) {
            customers.push_back(read_customer(result));
        }
    }
    return customers;
}

} // namespace ostrel
