#pragma once

#include "base/file.h"
#include "db/dict.h"

namespace ostrel {

/// A workbook that imports as it is: the template's columns, filled in for ten persons.
Result<> save_import_example(const Dicts& dicts, const Path& path);

} // namespace ostrel
