#pragma once

#include <string>
#include <vector>

#include "base/result.h"

namespace ostrel {

struct ZipEntry {
    std::string name;
    std::string bytes;
};

enum class ZipMethod { Deflate, Store };

/// An archive of at least one entry. All are dated 1980-01-01, so the same entries always give the
/// same bytes.
Result<std::string> write_zip(const std::vector<ZipEntry>& entries,
                              ZipMethod method = ZipMethod::Deflate);

} // namespace ostrel
