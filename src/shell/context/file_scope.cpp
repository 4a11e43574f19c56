#include "shell/context/file_scope.h"

#include <algorithm>
#include <optional>

#include "base/files.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

bool passes_through_link(const Path& path) {
    Path prefix;
    return std::ranges::any_of(path, [&](const Path& name) {
        std::error_code ignored;
        return fs::is_symlink(prefix /= name, ignored);
    });
}

std::optional<Path> resolve(const Path& path) {
    if (!path.is_absolute()) {
        return std::nullopt;
    }
    std::error_code error;
    Path resolved = fs::weakly_canonical(path, error);
    // A link survives that when it dangles or stands behind a missing folder and "..".
    if (error || passes_through_link(resolved)) {
        return std::nullopt;
    }
    return resolved;
}

bool contains(const Path& root, const Path& path) {
    const std::optional<Path> folder = resolve(root);
    if (!folder) {
        return false;
    }
    const Path relative = path.lexically_relative(*folder);
    return !relative.empty() && *relative.begin() != "..";
}

} // namespace

Result<Path> FileScope::admit(std::string_view path) const {
    // The system would read a text only up to its first NUL.
    const bool has_nul = path.find('\0') != std::string_view::npos;
    const std::optional<Path> resolved = has_nul ? std::nullopt : resolve(path_from_text(path));
    if (!resolved ||
        std::ranges::none_of(roots_, [&](const Path& root) { return contains(root, *resolved); })) {
        return fail("forbidden path: {}", path);
    }
    return *resolved;
}

} // namespace ostrel
