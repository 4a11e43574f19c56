#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"

// The to-dos that the program proposes by itself, without a rule pack.
namespace ostrel {

struct TodoCandidate {
    std::string contactName;
    std::string contactPhone;
    /// The to-do's text. With `classifyCode`, and the link when there is one, it says whether two
    /// to-dos are the same.
    std::string subItem;
    std::string classifyCode;
    /// The kind and id of the profile row that it concerns, for the caller to fill in.
    std::string dataType;
    std::int64_t dataId = 0;

    bool is_linked() const { return !dataType.empty() && dataId > 0; }
};

/// One for a phone field without a valid number, then one for a document that has expired or will
/// within half a year.
std::vector<TodoCandidate> builtin_person_todos(std::string_view name, std::string_view phone,
                                                std::string_view id_validity, Date today);

/// For a death benefit that the caller has found to be left to the legal heirs.
TodoCandidate builtin_beneficiary_todo(std::string_view contact_name,
                                       std::string_view contact_phone, std::string_view plan_name,
                                       std::string_view pol_no);

/// Keeps the first of each that is repeated (the same kind, text and link), and orders them by
/// kind, contact and text.
std::vector<TodoCandidate> sort_todo_candidates(std::vector<TodoCandidate> candidates);

} // namespace ostrel
