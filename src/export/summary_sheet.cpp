#include "export/summary_sheet.h"

#include <initializer_list>

namespace ostrel {
namespace {

constexpr double kWidths[] = {6, 28, 14, 28};

constexpr std::string_view kNote =
    "红色行为失败或部分失败；人员基本信息见「人员信息」表，保单见「保单信息」表，"
    "险种明细见「保单险种信息」表，受益人见「保单受益人信息」表，"
    "资料不全人员见「客户资料不全名单」表（不在「人员信息」中重复）。";

/// Writes one row below the other.
class Rows {
public:
    explicit Rows(SheetWriter sheet) : sheet_(sheet) {}

    Result<> add(CellFormat format, std::initializer_list<std::string_view> cells) {
        std::size_t column = 0;
        for (const std::string_view cell : cells) {
            TRY(sheet_.write(row_, column++, std::string(cell), format));
        }
        ++row_;
        return {};
    }

    void skip() { ++row_; }

private:
    SheetWriter sheet_;
    std::size_t row_ = 0;
};

std::string_view remark_of(const DetailResult& result) {
    if (!result.fetchError.empty()) {
        return result.fetchError;
    }
    if (result.fetchStatus == kFetchedPartly) {
        return "保单信息导出失败或为空，已导出客户基本信息";
    }
    return result.fetchStatus == kFetchedFully ? "-" : "本地未找到已拉取的客户详情";
}

Result<> add_customers(Rows& rows, const ExportFormats& formats,
                       const std::vector<Customer>& customers) {
    TRY(rows.add(formats.header, {"序号", "姓名", "状态", "说明"}));
    std::size_t number = 0;
    for (const Customer& customer : customers) {
        const DetailResult& result = customer.result;
        TRY(rows.add(
            result.fetchStatus == kFetchedFully ? formats.data : formats.failed,
            {std::to_string(++number), first_non_empty({result.clientName, result.clientMainId}),
             export_status_label(result.fetchStatus), remark_of(result)}));
    }
    return {};
}

Result<> add_failed_policies(Rows& rows, const ExportFormats& formats,
                             const std::vector<FailedPolicy>& policies) {
    TRY(rows.add(formats.failed,
                 {fmt::format("保单明细拉取失败（{} 份），对应保单的险种/受益人可能缺失",
                              policies.size())}));
    TRY(rows.add(formats.header, {"序号", "保单号", "状态", "说明"}));
    std::size_t number = 0;
    for (const auto& [pol_no, message] : policies) {
        TRY(rows.add(formats.failed, {std::to_string(++number), pol_no, "失败", message}));
    }
    return {};
}

} // namespace

Result<> write_summary_sheet(WorkbookWriter& workbook, const ExportFormats& formats,
                             const ExportContent& content, const std::string& rule_line) {
    TRY_ASSIGN(SheetWriter sheet, workbook.add_sheet("导出汇总"));
    for (std::size_t column = 0; column < std::size(kWidths); ++column) {
        TRY(sheet.set_column(column, kWidths[column], nullptr));
    }
    Rows rows(sheet);
    TRY(rows.add(formats.title, {"导出汇总"}));
    TRY(rows.add(formats.data, {"导出编号", first_non_empty({content.order_id, "-"})}));
    TRY(rows.add(formats.data, {"待办规则", rule_line}));
    TRY(add_customers(rows, formats, content.customers));
    rows.skip();
    TRY(rows.add(formats.data, {"说明", kNote}));
    if (content.failed_policies.empty()) {
        return {};
    }
    rows.skip();
    return add_failed_policies(rows, formats, content.failed_policies);
}

} // namespace ostrel
