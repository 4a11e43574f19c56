#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/file.h"
#include "base/result.h"

struct zip;

namespace ostrel {

/// An archive on the disk, such as a workbook.
class ZipReader {
public:
    static Result<ZipReader> open(const Path& path);

    std::vector<std::string> names() const;

    /// Hands over an entry piece by piece, and fails when it does not match its checksum.
    Result<> read(const std::string& name, const std::function<void(std::string_view)>& take);

private:
    struct Closer {
        void operator()(zip* archive) const;
    };

    explicit ZipReader(zip* archive) : archive_(archive) {}

    std::unique_ptr<zip, Closer> archive_;
};

} // namespace ostrel
