#include "http_dump/http_dump.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/clock.h"
#include "base/files.h"
#include "base/text.h"
#include "base/utf8.h"

namespace ostrel {
namespace {

constexpr std::string_view kUnknownEmployee = "_unknown";
constexpr std::string_view kCommonFolder = "_common";
constexpr std::size_t kMaxComponentLength = 48;

constexpr std::string_view kReadme = R"(Ostrel HTTP 报文目录（Debug.SaveHttpDump=1）
路径：exe 同目录下的 temp/<登录工号>/<启动时间戳>/

子目录：
  _common/           登录用户信息、客户列表、查询条件字典
  <clientMainId>/    该客户的详情/保单/明细（采集与导出拉取均写入）

文件名：{序号}_{kind}_{tag}.json（序号全局递增，同客户多次采集可区分）
kind 说明：
  user_info          登录用户信息（AMS queryUserInfo）
  client_list        客户列表采集
  client_detail      客户详情
  pol_info           保单信息（保单列表接口）
  pol_detail         保单险种信息（险种明细接口）
  filter_items       查询条件字典
分析完可删除本目录。正式发布勿附带 Debug.SaveHttpDump。
)";

struct KindTitle {
    std::string_view kind;
    std::string_view title;
};

constexpr KindTitle kTitles[] = {
    {"user_info", "登录用户信息"},     {"client_list", "客户列表"},
    {"client_detail", "客户详情"},     {"pol_info", "保单信息"},
    {"client_pol_list", "保单信息"},   {"pol_detail", "保单险种信息"},
    {"policy_detail", "保单险种信息"}, {"filter_items", "查询条件字典"},
};

std::string_view title_of(std::string_view kind) {
    const auto* const found = std::ranges::find(kTitles, kind, &KindTitle::kind);
    return found == std::end(kTitles) ? "HTTP报文" : found->title;
}

/// Dumps hold customers' records, so every folder and file in them is the user's alone.
bool create_private_folder(const Path& folder) {
    return create_folder(folder, Access::UserOnly).has_value();
}

void write_private_file(const Path& path, std::string_view text) {
    (void)replace_file(path, text, Access::UserOnly);
}

std::string indented(const Json& value) {
    return value.dump(2, ' ', false, Json::error_handler_t::replace);
}

} // namespace

HttpDump::HttpDump(bool enabled, const Path& program_folder)
    : root_(enabled && !program_folder.empty() ? std::optional(program_folder / "temp")
                                               : std::nullopt) {}

void HttpDump::set_dump_emp_no(std::string_view emp_no) {
    if (!is_blank(emp_no)) {
        *emp_no_.lock() = trim(emp_no);
    }
}

std::string HttpDump::dump_emp_no() {
    const auto emp_no = emp_no_.lock();
    return emp_no->empty() ? std::string(kUnknownEmployee) : sanitize_path_component(*emp_no);
}

std::optional<Path> HttpDump::ensure_dump_dir() {
    if (!root_) {
        return std::nullopt;
    }
    const std::string employee = dump_emp_no();
    const auto folders = folders_.lock();
    if (const auto found = folders->find(employee); found != folders->end()) {
        return found->second;
    }

    const Path folder = *root_ / employee / now_file_stamp();
    create_private_folder(*root_); // may be another user's, who started the program first
    if (!create_private_folder(folder.parent_path()) || !create_private_folder(folder)) {
        return std::nullopt;
    }
    create_private_folder(folder / kCommonFolder);
    write_private_file(folder / "_README.txt", kReadme);
    return (*folders)[employee] = folder;
}

std::optional<std::string> HttpDump::dump_dir_display() {
    const std::optional<Path> folder = ensure_dump_dir();
    return folder ? std::optional(path_text(*folder)) : std::nullopt;
}

void HttpDump::start_http_dump_session(std::string_view emp_no, std::string_view url,
                                       std::string_view response) {
    emp_no = trim(emp_no);
    if (emp_no.empty() || is_blank(response)) {
        return;
    }
    set_dump_emp_no(emp_no);
    const std::string previous = std::exchange(*signed_in_emp_no_.lock(), emp_no);
    if (previous != emp_no) {
        write_http_dump({.kind = "user_info", .tag = emp_no, .url = url, .response = response});
    }
}

void HttpDump::reset_dump_dir() {
    signed_in_emp_no_.lock()->clear();
}

void HttpDump::write_http_dump(const HttpExchange& exchange) {
    const std::optional<Path> base = ensure_dump_dir();
    if (!base) {
        return;
    }
    const std::string_view customer = trim(exchange.clientMainId);
    const Path folder =
        *base / sanitize_path_component(customer.empty() ? kCommonFolder : customer);
    if (!create_private_folder(folder)) {
        return;
    }
    if (!announced_.exchange(true)) {
        std::cerr << fmt::format("[ostrel] HTTP 报文落盘已开启: {}\n", path_text(*base));
    }

    const std::string name =
        fmt::format("{:04}_{}_{}", ++exchange_count_, sanitize_path_component(exchange.kind),
                    sanitize_path_component(exchange.tag));
    const std::string employee = dump_emp_no();
    const Json document = {
        {"clientMainId", exchange.clientMainId},
        {"empNo", employee == kUnknownEmployee ? "" : employee},
        {"kind", exchange.kind},
        {"request", dump_body_value(exchange.request)},
        {"response", dump_body_value(exchange.response)},
        {"savedAt", now_ymd_hms()},
        {"tag", exchange.tag},
        {"title", title_of(exchange.kind)},
        {"url", exchange.url},
    };
    write_private_file(folder / (name + ".json"), indented(document));
    write_private_file(folder / (name + "_response.json"), indented(document["response"]));
}

Json dump_body_value(std::string_view body) {
    if (is_blank(body)) {
        return nullptr;
    }
    Result<Json> parsed = json::parse(trim(body));
    return parsed ? std::move(*parsed) : Json(body);
}

std::string sanitize_path_component(std::string_view text) {
    std::string component;
    for (const char c : text) {
        if (component.size() == kMaxComponentLength) {
            break;
        }
        if (!is_continuation_byte(c)) {
            const bool is_kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                 (c >= '0' && c <= '9') || c == '-';
            component += is_kept ? c : '_';
        }
    }
    return component.empty() ? "na" : component;
}

} // namespace ostrel
