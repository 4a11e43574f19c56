#include "export/job.h"

#include <map>

#include "base/files.h"
#include "base/text.h"
#include "detail/fetch.h"
#include "export/lines.h"
#include "export/workbook.h"
#include "json/write.h"
#include "todo_engine/rule_pack.h"

namespace ostrel {
namespace {

template <class List>
std::int32_t count_of(const List& list) {
    return static_cast<std::int32_t>(list.size());
}

/// Each policy number, in the order of its bytes, with the first customer who lists it.
std::map<std::string, std::string> collect_policy_numbers(const std::vector<PolicyLine>& lines) {
    std::map<std::string, std::string> owners;
    for (const PolicyLine& line : lines) {
        if (!line.policy.polNo.empty()) {
            owners.emplace(line.policy.polNo, line.customer.result.clientMainId);
        }
    }
    return owners;
}

class Run {
public:
    Run(const ExportJob& job, DetailFetch fetch)
        : job_(job), fetch_(std::move(fetch)), content_{job.order_id} {}

    Result<ExportProgress> run(const std::vector<CartItem>& cart) {
        if (std::optional<std::vector<DetailResult>> rows = fetch_customers(cart)) {
            TRY(save_detail_results(*job_.portal.db.lock(), *rows));
        } else {
            return cancelled(customers_);
        }
        if (const Result<> read = read_back(); !read) {
            return failed(read.error());
        }
        if (!fetch_policies()) {
            return cancelled(policies_);
        }
        const Result<std::string> summary = write();
        return summary ? Result<ExportProgress>(completed(*summary)) : failed(summary.error());
    }

private:
    /// Takes one item of a stage, with a report before and after. Says no when it is cancelled.
    bool step(ExportProgress& stage, const std::string& name, const std::function<bool()>& fetch) {
        if (job_.cancel.is_set()) {
            return false;
        }
        stage.currentName = name;
        emit_export_progress(stage);
        ++(fetch() ? stage.okCount : stage.failCount);
        ++stage.done;
        emit_export_progress(stage);
        stage.currentName.clear();
        return true;
    }

    /// None after a cancel.
    std::optional<std::vector<DetailResult>> fetch_customers(const std::vector<CartItem>& cart) {
        customers_.total = stats_.personTotal = count_of(cart);
        emit_export_progress(customers_);
        std::vector<DetailResult> rows;
        for (const CartItem& item : cart) {
            const auto fetch = [&] {
                return is_fetched(
                    rows.emplace_back(fetch_.fetch_customer_detail(job_.order_id, item)));
            };
            if (!step(customers_, first_non_empty({item.clientName, item.clientMainId}), fetch)) {
                return std::nullopt;
            }
        }
        return rows;
    }

    /// An earlier run of the same name may have stored customers that belong in the workbook too.
    Result<> read_back() {
        TRY_ASSIGN(const auto rows, list_detail_results(*job_.portal.db.lock(), job_.order_id));
        content_.customers = read_customers(rows);
        return {};
    }

    /// Says no after a cancel.
    bool fetch_policies() {
        const std::vector<PolicyLine> lines = list_policies(content_.customers, {});
        const std::map<std::string, std::string> owners = collect_policy_numbers(lines);
        stats_.policyTotal = count_of(lines);
        policies_.total = count_of(owners);
        policies_.message = owners.empty() ? "无保单可拉取险种" : "";
        emit_export_progress(policies_);
        for (const auto& entry : owners) {
            if (!step(policies_, entry.first,
                      [&] { return fetch_policy(entry.first, entry.second); })) {
                return false;
            }
        }
        return true;
    }

    bool fetch_policy(const std::string& pol_no, const std::string& owner) {
        const Result<std::string> answer = fetch_.fetch_policy_detail(pol_no, owner);
        if (answer) {
            content_.details.emplace(pol_no, read_policy_detail(*answer));
        } else {
            content_.failed_policies.push_back({pol_no, answer.error()});
        }
        return answer.has_value();
    }

    /// Gives the closing message.
    Result<std::string> write() {
        const std::vector<PolicyLine> lines = list_policies(content_.customers, content_.details);
        stats_.planTotal = count_of(list_plans(lines));
        stats_.benTotal = count_of(list_beneficiaries(lines));
        ExportProgress writing = customers_;
        writing.phase = "正在生成 Excel 文件…";
        writing.kind = 2;
        emit_export_progress(writing);

        const LabelledPack rules = job_.rule_pack();
        TRY_ASSIGN(
            const std::size_t todo_count,
            write_export_workbook(path_from_text(job_.path), content_, rules, local_today()));
        std::string message =
            fmt::format("待办 {} 条（规则 v{}，{}）", todo_count, rules.pack->version, rules.label);
        if (policies_.total > 0) {
            message += fmt::format(
                "\n保单明细：成功 {} 份，失败 {} 份{}", policies_.okCount, policies_.failCount,
                policies_.failCount == 0 ? "" : "（失败保单已列入「导出汇总」）");
        }
        return message;
    }

    ExportProgress cancelled(ExportProgress stage) {
        stage.cancelled = true;
        return finish(std::move(stage), "已取消导出", "已取消导出");
    }

    Failure failed(const std::string& reason) {
        finish(customers_, "导出失败", reason);
        return fail(reason);
    }

    ExportProgress completed(const std::string& summary) {
        customers_.ok = true;
        return finish(customers_, "导出完成", summary);
    }

    ExportProgress finish(ExportProgress last, std::string_view phase, std::string_view message) {
        last.phase = phase;
        last.message = message;
        last.finished = true;
        emit_export_progress(last);
        return last;
    }

    void emit_export_progress(ExportProgress& progress) const {
        progress.stats = stats_;
        progress.savePath = job_.path;
        job_.events.send("export-progress", json::write(progress));
    }

    const ExportJob& job_;
    DetailFetch fetch_;
    ExportContent content_;
    ProgressStats stats_;
    // Where each of the two stages of requests stands.
    ExportProgress customers_{.phase = "正在拉取客户详情/保单…", .kind = 0};
    ExportProgress policies_{.phase = "正在拉取投保险种明细…", .kind = 1};
};

} // namespace

Result<ExportProgress> run_detail_export(const ExportJob& job) {
    job.cancel.clear();
    TRY_ASSIGN(DetailFetch fetch, DetailFetch::start(job.portal));
    name_dump_after_session(job.portal);
    TRY_ASSIGN(const std::vector<CartItem> cart, customers_to_fetch(*job.portal.db.lock()));
    return Run(job, std::move(fetch)).run(cart);
}

} // namespace ostrel
