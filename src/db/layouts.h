#pragma once

#include <string>
#include <string_view>

#include "db/sql/local_db.h"

namespace ostrel {

// The data owner's column layouts. Their form is the page's business; none is the empty text.

Result<std::string> get_todo_columns(LocalDb& db);
Result<> set_todo_columns(LocalDb& db, std::string_view value);

Result<std::string> get_page_columns(LocalDb& db, std::string_view page);
Result<> set_page_columns(LocalDb& db, std::string_view page, std::string_view value);

} // namespace ostrel
