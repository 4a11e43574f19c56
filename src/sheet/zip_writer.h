#pragma once

#include <string>
#include <vector>

#include "base/result.h"

namespace ostrel {

struct ZipEntry {
    std::string name;
    std::string bytes;
};

/// An archive of at least one entry, deflated and dated 1980-01-01, so the same entries always give
/// the same bytes.
Result<std::string> write_zip(const std::vector<ZipEntry>& entries);

} // namespace ostrel
