#include "base/files.h"

#include "base/crypto.h"
#include "base/scope_exit.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPartialMark = ".partial";

Result<> sync_file(const Path& path) {
    TRY_ASSIGN(File file, File::open(path, File::Mode::Update));
    return file.sync();
}

/// A file that the user has made private stays private, and a read-only one stays unwritten.
void keep_permissions(const Path& target, const Path& sibling) {
    std::error_code ignored; // not every file system has permissions
    if (const fs::file_status old = fs::status(target, ignored); fs::is_regular_file(old)) {
        fs::permissions(sibling, old.permissions(), ignored);
    }
}

} // namespace

Path path_from_text(std::string_view text) {
    return {std::u8string(text.begin(), text.end())};
}

std::string path_text(const Path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

Result<> check(const std::error_code& error) {
    if (error) {
        return fail(error.message());
    }
    return {};
}

Result<bool> path_exists(const Path& path) {
    std::error_code error;
    const bool found = fs::exists(path, error);
    TRY(check(error));
    return found;
}

Result<std::string> read_file(const Path& path) {
    TRY_ASSIGN(File file, File::open(path, File::Mode::Read));
    return file.read();
}

Result<> create_folder(const Path& folder, Access access) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access == Access::UserOnly) {
        fs::permissions(folder, fs::perms::owner_all, error);
    }
    return check(error);
}

Result<> replace_file(const Path& target, const FileWriter& write, Access access) {
    TRY_ASSIGN(const std::string unique, random_bytes(6));
    Path sibling = target;
    sibling += fmt::format(".{}{}", to_hex(unique), kPartialMark);
    TRY(File::open(sibling, File::Mode::CreateNew, access));
    const ScopeExit discard([&] {
        std::error_code ignored;
        fs::remove(sibling, ignored);
    });

    if (access == Access::Default) {
        keep_permissions(target, sibling);
    }
    TRY(write(sibling));
    TRY(sync_file(sibling));
    std::error_code error;
    fs::rename(sibling, target, error);
    TRY(check(error));
    sync_folder(target.parent_path());
    return {};
}

Result<> replace_file(const Path& target, std::string_view bytes, Access access) {
    const auto write = [bytes](const Path& sibling) -> Result<> {
        TRY_ASSIGN(File file, File::open(sibling, File::Mode::Update));
        return file.write(bytes);
    };
    return replace_file(target, write, access);
}

void discard_partial_files(const Path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (path_text(entry->path().filename()).find(kPartialMark) != std::string::npos) {
            fs::remove(*entry, error);
        }
    }
}

} // namespace ostrel
