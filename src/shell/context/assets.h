#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"

namespace ostrel {

struct EmbeddedFile {
    /// The file's path in the built page, such as "/index.html".
    std::string_view key;
    std::span<const unsigned char> brotli;
    std::size_t decoded_size = 0;
    /// For an HTML page: the hash sources of its inline scripts, each behind a blank.
    std::string_view inline_script_hashes;
};

/// The built page, as cmake/embed.ts writes it into the program.
struct EmbeddedAssets {
    std::span<const EmbeddedFile> files;
    /// The hash sources of the script files, each behind a blank.
    std::string_view script_hashes;

    const EmbeddedFile* find(std::string_view key) const;
};

struct Asset {
    std::string_view mime_type;
    std::string bytes;
};

Result<std::string> decode(const EmbeddedFile& file);

/// Answers the percent-encoded path of a request; one that names no file gets the entry page.
/// An HTML page leaves with `policy` as its first element.
Result<Asset> serve_asset(const EmbeddedAssets& assets, std::string_view policy,
                          std::string_view path);

} // namespace ostrel
