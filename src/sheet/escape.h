#pragma once

#include <string>

// A workbook writes as _xHHHH_ the UTF-16 units that XML cannot hold.
namespace ostrel {

/// Leaves control characters to libxlsxwriter, and does what that does not: a NUL, U+FFFE, U+FFFF,
/// and a text that already looks escaped.
std::string escape_cell_text(std::string text);

void unescape_cell_text(std::string& text);

} // namespace ostrel
