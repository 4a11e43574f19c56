#include "export/frame.h"

#include <utility>

#include "db/results.h"

namespace ostrel {
namespace {

constexpr std::uint32_t kBorder = 0x94A3B8;

/// The first word that a header holds gives its width.
constexpr std::pair<std::string_view, double> kWidths[] = {
    {"地址", 28},     {"住址", 28},   {"证件号码", 22}, {"客户号", 22}, {"保单号", 22},
    {"银行账号", 24}, {"开户行", 26}, {"电话", 16},     {"手机", 16},   {"邮箱", 16},
    {"昵称", 16},     {"险种", 20},   {"说明", 28},     {"姓名", 12},   {"联系人", 12},
};

} // namespace

ExportFormats::ExportFormats(WorkbookWriter& workbook)
    : header(workbook.add_format({.is_bold = true,
                                  .color = 0x0F172A,
                                  .fill = 0xD8E2EF,
                                  .border = kBorder,
                                  .is_centered = true,
                                  .wraps = true})),
      title(workbook.add_format({.size = 12, .is_bold = true, .color = 0x1E3A8A})),
      data(workbook.add_format({.border = kBorder, .wraps = true})),
      text(workbook.add_format({.border = kBorder, .wraps = true, .is_text = true})),
      failed(workbook.add_format(
          {.is_bold = true, .color = 0xFF0000, .border = kBorder, .wraps = true})) {}

double export_column_width(std::string_view header) {
    for (const auto& [word, width] : kWidths) {
        if (contains(header, word)) {
            return width;
        }
    }
    return header == "序号" ? 6 : 14;
}

bool is_text_column(std::string_view header) {
    return contains_any(header,
                        {"证件号码", "身份证", "客户号", "保单号", "电话", "手机", "银行账号"});
}

std::string export_status_label(std::string_view fetch_status) {
    return fetch_status == kFetchedFully    ? "成功"
           : fetch_status == kFetchedPartly ? "部分成功"
                                            : "失败";
}

} // namespace ostrel
