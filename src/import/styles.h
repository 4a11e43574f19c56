#pragma once

#include "sheet/writer.h"

namespace ostrel {

/// Of the result and the example.
inline constexpr CellStyle kImportHeaderStyle{
    .is_bold = true, .fill = 0xD8E2EF, .is_centered = true};

} // namespace ostrel
