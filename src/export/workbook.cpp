#include "export/workbook.h"

#include <functional>

#include "base/date_text.h"
#include "export/rule_inputs.h"
#include "export/sheets.h"
#include "export/summary_sheet.h"

namespace ostrel {

Result<std::size_t> write_export_workbook(const Path& path, const ExportContent& content,
                                          const LabelledPack& rules, Date today) {
    if (content.customers.empty()) {
        return fail("没有可导出的结果");
    }
    std::vector<std::reference_wrapper<const Customer>> persons;
    std::vector<std::reference_wrapper<const Customer>> incompletes;
    for (const Customer& customer : content.customers) {
        (customer.is_incomplete() ? incompletes : persons).emplace_back(customer);
    }
    const std::vector<PolicyLine> policies = list_policies(content.customers, content.details);

    const std::vector<RuleTodo> todos =
        evaluate_rule_pack(*rules.pack, build_rule_inputs(content.customers, policies), today);
    const std::string today_text = format_ymd(today);
    std::vector<TodoLine> todo_lines;
    todo_lines.reserve(todos.size());
    for (const RuleTodo& todo : todos) {
        todo_lines.push_back({todo, today_text});
    }
    const std::string rule_line = fmt::format("待办规则版本 {}（{}），共 {} 条待办",
                                              rules.pack->version, rules.label, todos.size());

    const auto fill = [&](WorkbookWriter& workbook) -> Result<> {
        const ExportFormats formats(workbook);
        TRY(write_table(workbook, formats, kTodoSheet, todo_lines));
        TRY(write_table(workbook, formats, kPersonSheet, persons));
        TRY(write_table(workbook, formats, kPolicySheet, policies));
        TRY(write_table(workbook, formats, kPlanSheet, list_plans(policies)));
        TRY(write_table(workbook, formats, kBeneficiarySheet, list_beneficiaries(policies)));
        TRY(write_table(workbook, formats, kIncompleteSheet, incompletes));
        return write_summary_sheet(workbook, formats, content, rule_line);
    };
    TRY(write_workbook(path, fill));
    return todos.size();
}

Result<> export_saved_results(Guarded<LocalDb>& db, const Path& path,
                              const std::optional<std::string>& order_id) {
    ExportContent content{order_id.value_or("")};
    const auto run = content.order_id.empty() ? std::nullopt : order_id;
    TRY_ASSIGN(const std::vector<DetailResult> results, list_detail_results(*db.lock(), run));
    content.customers = read_customers(results);
    TRY(write_export_workbook(path, content, builtin_rule_pack(), local_today()));
    return {};
}

} // namespace ostrel
