/*
 * Gives a test a folder with a random name under the system's temporary one and removes it with
 * all it holds when the object ends. The free functions list the files below a folder and tell
 * whether its owner alone has rights.
 */
#include "support/temp_folder.h"

#include <algorithm>
#include <fstream>

#include "base/crypto.h"

namespace ostrel {

namespace fs = std::filesystem;

TempFolder::TempFolder()
    : path_(fs::canonical(fs::temp_directory_path()) / ("ostrel-" + to_hex(*random_bytes(8)))) {
    fs::create_directory(path_);
}

TempFolder::~TempFolder() {
    // The overload with an error code does not throw on failure, which in a destructor would end
    // the program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

Path TempFolder::write(const Path& name, std::string_view bytes) const {
    Path file = path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::vector<std::string> files_in(const Path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory()) {
            names.push_back(entry.path().lexically_relative(folder).generic_string());
        }
    }
    std::ranges::sort(names);
    return names;
}

bool is_user_only(const Path& path) {
    const fs::perms others = fs::perms::group_all | fs::perms::others_all;
    return (fs::status(path).permissions() & others) == fs::perms::none;
}

} // namespace ostrel
