#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "db/customers/kinds.h"
#include "sheet/raw_sheet.h"

// What an import workbook looks like. The template, the example, a result and an export all fit it.
namespace ostrel {

/// The columns are the kind's fields, headed by their labels, in any order.
struct ImportSheetSpec {
    std::string_view sheet_name;
    const CustKind& kind;
    /// The field that names a row in the progress and the results.
    std::string_view key_field;
    /// Heads the column that names the row's parent.
    std::string_view link_header;
};

/// Parents before their children.
inline constexpr ImportSheetSpec kImportSheetSpecs[] = {
    {"人员信息", kCustomer, "name", ""},
    {"保单信息", kPolicy, "polNo", "联系人"},
    {"保单险种信息", kPlan, "planName", "保单号"},
    {"保单受益人信息", kBeneficiary, "benefName", "保单号"},
};

inline constexpr std::string_view kImportSummarySheet = "导入汇总";

struct HeaderRow {
    std::size_t index = 0;
    /// By normalised header. Of two alike the left one counts.
    std::map<std::string, std::size_t, std::less<>> columns;
};

/// Without white space, and without the asterisks that mark a column as required.
std::string normalize_header_text(std::string_view text);

/// The first of the top ten rows that has two of the sheet's headers.
std::optional<HeaderRow> find_header_row(const RawSheet& sheet, const ImportSheetSpec& spec);

/// Trimmed, and empty for the dash that stands for no value. `header` must be normalised.
std::string_view cell_by_header(const HeaderRow& headers, RawRow row, std::string_view header);

} // namespace ostrel
