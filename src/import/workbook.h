#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/file.h"
#include "import/rows.h"

namespace ostrel {

struct ImportSheetRows {
    const ImportSheetSpec& spec;
    /// From 0.
    std::size_t header_row = 0;
    std::vector<ImportRow> rows;
};

struct ImportWorkbook {
    std::string file_name;
    /// All of them, for the result to copy.
    std::vector<RawSheet> sheets;
    /// What the rows' codes point into.
    std::shared_ptr<const ImportDictMap> dicts;
    /// The import sheets that are there and have a header, parents first.
    std::vector<ImportSheetRows> recognised;
};

/// Fails unless there is a sheet of persons, and a row to import on some sheet. Stores nothing.
Result<ImportWorkbook> read_import_workbook(const Path& path, const Dicts& dicts);

} // namespace ostrel
