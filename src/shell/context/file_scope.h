#pragma once

#include <string_view>
#include <vector>

#include "base/file.h"
#include "base/result.h"

namespace ostrel {

/// The folders that the page's file operations may touch, each with everything below it.
class FileScope {
public:
    explicit FileScope(std::vector<Path> roots) : roots_(std::move(roots)) {}

    /// The path with ".." and links resolved, if that lies inside. Callers use this result and not
    /// the text they were given.
    Result<Path> admit(std::string_view path) const;

private:
    std::vector<Path> roots_;
};

} // namespace ostrel
