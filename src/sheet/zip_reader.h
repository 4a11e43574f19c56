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

/// Is never given an empty piece. A failure ends the read.
using TakePiece = std::function<Result<>(std::string_view)>;

/// An archive, such as a workbook.
class ZipReader {
public:
    static Result<ZipReader> open(const Path& path);

    /// The bytes must outlast the reader.
    static Result<ZipReader> from_bytes(std::string_view bytes);

    std::vector<std::string> names() const;

    /// Hands over an entry piece by piece, and fails when it does not match its checksum.
    Result<> read(const std::string& name, const TakePiece& take);
    Result<std::string> read_whole(const std::string& name);

private:
    struct Closer {
        void operator()(zip* archive) const;
    };

    explicit ZipReader(zip* archive) : archive_(archive) {}

    std::unique_ptr<zip, Closer> archive_;
};

} // namespace ostrel
