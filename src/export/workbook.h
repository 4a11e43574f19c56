#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "base/clock.h"
#include "base/file.h"
#include "base/guarded.h"
#include "db/sql/local_db.h"
#include "export/content.h"
#include "todo_engine/active_pack.h"

namespace ostrel {

/// Writes the seven sheets, and gives the number of to-dos that the rules found.
Result<std::size_t> write_export_workbook(const Path& path, const ExportContent& content,
                                          const LabelledPack& rules, Date today);

/// From the stored rows of one run, or all of them, with the built-in rules and no request. The
/// policies' details are never stored, so it has neither plans nor beneficiaries.
Result<> export_saved_results(Guarded<LocalDb>& db, const Path& path,
                              const std::optional<std::string>& order_id);

} // namespace ostrel
