#pragma once

#include <string>
#include <vector>

#include "base/file.h"

namespace ostrel {

struct IniEntry {
    /// Empty before the first section header.
    std::string section;
    std::string key;
    std::string value;
};

/// The entries in the order of their lines, every part trimmed, a leading byte-order mark skipped.
/// A file that is missing, unreadable or not UTF-8 has none.
std::vector<IniEntry> read_ini(const Path& path);

} // namespace ostrel
