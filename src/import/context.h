#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/guarded.h"
#include "import/save.h"
#include "todo_rules/candidates.h"

namespace ostrel {

/// What one import has saved so far, so that later rows find their parents, and the to-dos that
/// those rows call for. It must not outlast the rows.
class ImportRunContext {
public:
    ImportRunContext(Guarded<LocalDb>& db, Date today) : db_(db), today_(today) {}

    /// Finds the row's parent in this run, or else in the store, whose lock it takes.
    Result<ImportSaveRow> resolve(const ImportRow& row);

    /// For a row whose batch has been committed.
    void after_saved(const ImportRow& row, const ImportSaveOutcome& outcome);

    std::vector<TodoCandidate> take_candidates() { return std::move(candidates_); }

private:
    struct Contact {
        std::string_view name;
        std::string_view phone;
    };

    struct Policy {
        std::int64_t id = 0;
        /// Known only of a policy that this run has saved.
        Contact applicant;
    };

    Result<ImportSaveRow> resolve_policy_owner(const ImportRow& row);
    Result<ImportSaveRow> resolve_child_policy(const ImportRow& row);

    void after_person_saved(const ImportRow& row, const ImportSaveOutcome& outcome);
    void after_policy_saved(const ImportRow& row, const ImportSaveOutcome& outcome);
    void after_beneficiary_saved(const ImportRow& row, const ImportSaveOutcome& outcome);
    void propose(TodoCandidate todo, const CustKind& kind, std::int64_t id);

    Guarded<LocalDb>& db_;
    const Date today_;
    /// The first person saved under a name keeps it.
    std::unordered_map<std::string_view, std::int64_t> person_names_;
    std::unordered_map<std::int64_t, Contact> persons_;
    /// By number. The last policy saved under a number takes it.
    std::unordered_map<std::string_view, Policy> policies_;
    std::vector<TodoCandidate> candidates_;
};

} // namespace ostrel
