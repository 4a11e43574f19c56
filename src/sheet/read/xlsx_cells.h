#pragma once

#include <string_view>

#include "sheet/read/cell_text.h"
#include "sheet/read/package.h"

// The two large parts of an xlsx workbook.
namespace ostrel {

Result<> read_shared_strings(Package& package, std::string_view part, CellStore& store);

/// Pays no heed to the range that the sheet declares, which is often wrong.
Result<> read_worksheet(Package& package, std::string_view part, const NumberStyles& styles,
                        CellStore& store);

} // namespace ostrel
