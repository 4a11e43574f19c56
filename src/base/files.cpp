#include "base/files.h"

#include <algorithm>

#include "base/crypto.h"
#include "base/scope_exit.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPartialMark = ".partial";
constexpr std::size_t kUniqueBytes = 6;

/// A sibling that `replace_file` names "<target>.<12 hex digits>.partial", or a file that SQLite
/// names after one ("…partial-journal"). Any other name may hold ".partial": an account's can.
bool is_unfinished_copy(std::string_view name) {
    constexpr std::size_t kDigits = 2 * kUniqueBytes;
    for (std::size_t at = name.find(kPartialMark); at != std::string_view::npos;
         at = name.find(kPartialMark, at + 1)) {
        const std::string_view after = name.substr(at + kPartialMark.size());
        if (at <= kDigits || name[at - kDigits - 1] != '.' ||
            !(after.empty() || after.starts_with('-'))) {
            continue;
        }
        const auto is_hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
        if (std::ranges::all_of(name.substr(at - kDigits, kDigits), is_hex)) {
            return true;
        }
    }
    return false;
}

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
    TRY_ASSIGN(const std::string unique, random_bytes(kUniqueBytes));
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
        if (is_unfinished_copy(path_text(entry->path().filename()))) {
            fs::remove(*entry, error);
        }
    }
}

} // namespace ostrel
