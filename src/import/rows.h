#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "import/dict_options.h"
#include "import/sheet_specs.h"

namespace ostrel {

/// A row's trimmed values, in the order of its kind's fields.
struct ImportFields {
    const CustKind* kind = nullptr;
    std::vector<std::string_view> values;

    std::string_view operator[](std::string_view key) const {
        return values.at(kind->index_of(key));
    }
};

/// Its texts point into the sheet and the dictionaries.
struct ImportRow {
    /// As the spreadsheet shows it, from 1.
    std::size_t row_number = 0;
    /// Names the row in the progress and the results.
    std::string_view label;
    /// Names the row's parent.
    std::string_view link;
    /// A dictionary-backed field holds the code.
    ImportFields fields;
    /// The first thing that is wrong with the row, which then is not saved.
    std::optional<std::string> error;
};

/// None for a row that is blank in all the columns that are read.
std::optional<ImportRow> convert_import_row(const ImportSheetSpec& spec, const HeaderRow& headers,
                                            RawRow cells, const ImportDictMap& dicts);

/// Consecutive chunks: one, unless there are enough rows to be worth threads.
std::vector<std::span<const RawRow>> split_rows_for_workers(std::span<const RawRow> rows,
                                                            std::size_t cores);

/// The rows under the header that are not blank, in order.
std::vector<ImportRow> convert_import_rows(const ImportSheetSpec& spec, const HeaderRow& headers,
                                           const RawSheet& sheet, const ImportDictMap& dicts);

} // namespace ostrel
