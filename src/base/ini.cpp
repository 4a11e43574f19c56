#include "base/ini.h"

#include "base/files.h"
#include "base/text.h"
#include "base/utf8.h"

namespace ostrel {
namespace {

constexpr std::string_view kByteOrderMark = "\uFEFF";

} // namespace

std::vector<IniEntry> read_ini(const Path& path) {
    const Result<std::string> text = read_file(path);
    if (!text || !is_valid_utf8(*text)) {
        return {};
    }
    std::string_view lines = *text;
    // Windows editors begin a UTF-8 file with a byte-order mark, which would hide the first line.
    if (lines.starts_with(kByteOrderMark)) {
        lines.remove_prefix(kByteOrderMark.size());
    }
    std::vector<IniEntry> entries;
    std::string section;
    for (const std::string_view untrimmed : split(lines, '\n')) {
        const std::string_view line = trim(untrimmed);
        if (line.starts_with('#') || line.starts_with(';')) {
            continue;
        }
        if (line.starts_with('[') && line.ends_with(']')) {
            section = trim(line.substr(1, line.size() - 2));
        } else if (const auto sides = split_once(line, "=")) {
            entries.push_back(
                {section, std::string(trim(sides->first)), std::string(trim(sides->second))});
        }
    }
    return entries;
}

} // namespace ostrel
