#pragma once

#include <string>

#include "export/content.h"
#include "export/frame.h"

namespace ostrel {

/// Says which run and which rules made the workbook, and what of it could not be fetched.
Result<> write_summary_sheet(WorkbookWriter& workbook, const ExportFormats& formats,
                             const ExportContent& content, const std::string& rule_line);

} // namespace ostrel
