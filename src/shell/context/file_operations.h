#pragma once

#include <cstdint>
#include <map>

#include "base/file.h"
#include "lib/dispatch/command_table.h"

namespace ostrel {

/// The files that the page holds open, by the number it knows them under.
struct OpenFiles {
    std::map<std::int64_t, File> files;
    std::int64_t last_id = 0;
};

/// Adds the `fs` area and `resources:close`. They need a `FileScope` and `OpenFiles` as state.
void add_file_operations(CommandTable& table);

} // namespace ostrel
