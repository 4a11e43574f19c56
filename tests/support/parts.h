#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "sheet/zip_writer.h"

namespace ostrel {

/// Packs a workbook that is written out as text, each part under a line "== name".
inline Result<std::string> zip_of_parts(std::string_view text) {
    std::vector<ZipEntry> entries;
    for (const std::string_view line : split(text, '\n')) {
        if (line.starts_with("== ")) {
            entries.push_back({std::string(line.substr(3))});
        } else if (!entries.empty()) {
            entries.back().bytes.append(line).append("\n");
        }
    }
    return entries.empty() ? fail("no parts") : write_zip(entries, ZipMethod::Store);
}

} // namespace ostrel
