#include "todo_rules/candidates.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "base/text.h"
#include "todo_rules/checks.h"

namespace ostrel {
namespace {

constexpr std::string_view kPhone = "phone_incomplete";
constexpr std::string_view kIdExpiry = "id_expire_before_export";
constexpr std::string_view kLegalHeirs = "death_beneficiary_legal";
constexpr std::string_view kOrder[] = {kPhone, kIdExpiry, kLegalHeirs};

constexpr std::int64_t kWarningDays = 183;

TodoCandidate candidate(std::string_view code, std::string_view name, std::string_view phone,
                        std::string text) {
    return {std::string(present_or(name, "")), std::string(present_or(phone, "")), std::move(text),
            std::string(code)};
}

} // namespace

std::vector<TodoCandidate> builtin_person_todos(std::string_view name, std::string_view phone,
                                                std::string_view id_validity, Date today) {
    std::vector<TodoCandidate> todos;
    const auto add = [&](std::string_view code, std::string_view message) {
        todos.push_back(
            candidate(code, name, phone, std::string(present_or(name, "客户")).append(message)));
    };

    if (is_missing(phone)) {
        add(kPhone, R"(联系电话为"空"，需要联系客户补充)");
    } else if (!has_valid_phone(phone)) {
        add(kPhone, fmt::format(R"(联系电话为"{}"，格式不正确，需要联系客户补充)", trim(phone)));
    }

    const std::optional<std::int64_t> days_left = days_until_expiry(id_validity, today);
    if (days_left && *days_left < 0) {
        add(kIdExpiry, "证件有效期已到期，为保障客户权益，请尽快联系客户并协助更新");
    } else if (days_left && *days_left <= kWarningDays) {
        add(kIdExpiry, "证件有效期将在半年内到期，请尽快联系客户换证并协助更新");
    }
    return todos;
}

TodoCandidate builtin_beneficiary_todo(std::string_view contact_name,
                                       std::string_view contact_phone, std::string_view plan_name,
                                       std::string_view pol_no) {
    return candidate(
        kLegalHeirs, contact_name, contact_phone,
        fmt::format("【{}】保单号:【{}】当前身故受益人为法定，建议联系客户提醒改为指定",
                    present_or(plan_name, "未知险种"), trim(pol_no)));
}

std::vector<TodoCandidate> sort_todo_candidates(std::vector<TodoCandidate> candidates) {
    // The texts name only the person, so two namesakes differ by their links alone.
    std::set<std::tuple<std::string, std::string, std::string, std::int64_t>> seen;
    std::vector<TodoCandidate> distinct;
    for (TodoCandidate& todo : candidates) {
        const bool linked = todo.is_linked();
        if (seen.emplace(todo.classifyCode, todo.subItem, linked ? todo.dataType : "",
                         linked ? todo.dataId : 0)
                .second) {
            distinct.push_back(std::move(todo));
        }
    }
    std::ranges::stable_sort(distinct, {}, [](const TodoCandidate& todo) {
        return std::tuple(std::ranges::find(kOrder, std::string_view(todo.classifyCode)),
                          std::string_view(todo.contactName), std::string_view(todo.subItem));
    });
    return distinct;
}

} // namespace ostrel
