#pragma once

#include "json/record.h"

namespace ostrel {

/// In logical pixels.
struct Size {
    int width = 0;
    int height = 0;
};
JSON_RECORD(Size, JSON_FIELD(width), JSON_FIELD(height))

} // namespace ostrel
