#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/file.h"
#include "json/record.h"

namespace ostrel {

struct ReadSheet {
    std::string name;
    std::optional<std::string> filter;
    std::vector<int> widths;
    /// By their letters.
    std::vector<std::string> textColumns;
    /// Each drop-down list as its range and formula.
    std::vector<std::string> lists;
    /// Each row's cells, joined by "|". A number stands behind a "#".
    std::vector<std::string> rows;
    std::vector<std::vector<std::string>> styles;
};
JSON_RECORD(ReadSheet, JSON_FIELD(name), JSON_FIELD(filter), JSON_FIELD(widths),
            JSON_FIELD(textColumns), JSON_FIELD(lists), JSON_FIELD(rows), JSON_FIELD(styles))

/// As openpyxl sees it. Throws when it cannot be read, or a cell is anything but a text or a
/// number.
std::vector<ReadSheet> read_workbook(const Path& path);

} // namespace ostrel
