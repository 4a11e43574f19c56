#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/file.h"
#include "base/result.h"

namespace ostrel {

Path path_from_text(std::string_view text);
std::string path_text(const Path& path);

/// The outcome of a `std::filesystem` call.
Result<> check(const std::error_code& error);

Result<bool> path_exists(const Path& path);

Result<std::string> read_file(const Path& path);

/// Creates the folder with its missing parents; `access` applies to the folder itself.
Result<> create_folder(const Path& folder, Access access = Access::Default);

/// Fills the empty file at the path it is given, and closes it.
using FileWriter = std::function<Result<>(const Path&)>;

/// Writes a sibling of `target`, syncs it and renames it over `target`, so that the target is
/// whole, old or new, whatever happens. Every file that the program replaces goes through here.
Result<> replace_file(const Path& target, const FileWriter& write, Access access = Access::Default);
Result<> replace_file(const Path& target, std::string_view bytes, Access access = Access::Default);

/// Removes the siblings that `replace_file` left in a folder of ours when the process was killed,
/// along with files named after them, and nothing else.
void discard_partial_files(const Path& folder);

} // namespace ostrel
