#pragma once

#include <string>

#include "base/file.h"
#include "db/dict.h"
#include "import/blanks/base_workbook.h"

namespace ostrel {

/// The base workbook without any row under its headers, and with drop-down lists of the
/// dictionaries' labels, as many as a list can hold.
Result<std::string> write_import_template(const Dicts& dicts,
                                          std::string_view base = kImportTemplateBase);

Result<> save_import_template(const Dicts& dicts, const Path& path);

} // namespace ostrel
