#include "import/context.h"

#include <algorithm>

#include "base/text.h"
#include "db/customers/links.h"

namespace ostrel {
namespace {

constexpr std::string_view kLegalHeirs[] = {"法定", "法定继承人", "法定受益人"};

} // namespace

Result<ImportSaveRow> ImportRunContext::resolve(const ImportRow& row) {
    const CustKind& kind = *row.fields.kind;
    return kind.has_policy_id     ? resolve_child_policy(row)
           : kind.has_customer_id ? resolve_policy_owner(row)
                                  : ImportSaveRow{row.fields};
}

void ImportRunContext::after_saved(const ImportRow& row, const ImportSaveOutcome& outcome) {
    if (row.fields.kind == &kCustomer) {
        after_person_saved(row, outcome);
    } else if (row.fields.kind == &kPolicy) {
        after_policy_saved(row, outcome);
    } else if (row.fields.kind == &kBeneficiary) {
        after_beneficiary_saved(row, outcome);
    }
}

Result<ImportSaveRow> ImportRunContext::resolve_policy_owner(const ImportRow& row) {
    const auto names = {row.link, row.fields["applicant"], row.fields["insured"]};
    for (const std::string_view name : names) {
        if (const auto saved = person_names_.find(name); saved != person_names_.end()) {
            return ImportSaveRow{row.fields, saved->second};
        }
        if (const auto stored = find_cust_by_field(*db_.lock(), kCustomer.name, "name", name)) {
            return ImportSaveRow{row.fields, stored->id};
        }
    }
    return fail("未找到对应的人员信息：{}",
                first_non_empty({first_non_empty(names), "联系人为空"}));
}

Result<ImportSaveRow> ImportRunContext::resolve_child_policy(const ImportRow& row) {
    if (!policies_.contains(row.link)) {
        const auto stored = find_cust_by_field(*db_.lock(), kPolicy.name, "polNo", row.link);
        if (!stored) {
            return fail("未找到保单号对应的保单信息：{}", row.link);
        }
        policies_[row.link].id = stored->id;
    }
    return ImportSaveRow{row.fields, policies_[row.link].id};
}

void ImportRunContext::after_person_saved(const ImportRow& row, const ImportSaveOutcome& outcome) {
    const Contact person{row.fields["name"], row.fields["phone"]};
    person_names_.emplace(person.name, outcome.id);
    persons_[outcome.id] = person;
    for (TodoCandidate& todo :
         builtin_person_todos(person.name, person.phone, row.fields["idValidity"], today_)) {
        propose(std::move(todo), kCustomer, outcome.id);
    }
}

void ImportRunContext::after_policy_saved(const ImportRow& row, const ImportSaveOutcome& outcome) {
    policies_[row.fields["polNo"]] = {outcome.id,
                                      {row.fields["applicant"], row.fields["applicantMobile"]}};
}

void ImportRunContext::after_beneficiary_saved(const ImportRow& row,
                                               const ImportSaveOutcome& outcome) {
    if (std::ranges::count(kLegalHeirs, row.fields["benefName"]) == 0 ||
        contains(row.fields["benType"], "生存")) {
        return;
    }
    const Contact person = persons_[outcome.customer_id];
    const Contact applicant = policies_[row.link].applicant;
    const std::string name =
        first_non_empty({person.name, row.fields["applicant"], applicant.name});
    const std::string phone = first_non_empty({applicant.phone, person.phone});
    propose(builtin_beneficiary_todo(name, phone, row.fields["planName"], row.link), kBeneficiary,
            outcome.id);
}

void ImportRunContext::propose(TodoCandidate todo, const CustKind& kind, std::int64_t id) {
    todo.dataType = kind.name;
    todo.dataId = id;
    candidates_.push_back(std::move(todo));
}

} // namespace ostrel
