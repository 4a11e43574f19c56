/*
 * Reads zip archives through libzip, from a file or from bytes in memory, without ever changing
 * them. Both ways of opening give a reader that owns the archive handle; names() lists what read()
 * can then fetch, and read_whole() gathers the pieces that read() hands over.
 */
#include "sheet/zip_reader.h"

#include <zip.h>

#include "base/files.h"
#include "base/scope_exit.h"

namespace ostrel {
namespace {

constexpr std::size_t kPieceSize = 1 << 16;

} // namespace

void ZipReader::Closer::operator()(zip* archive) const {
    // Discards instead of closing: there are no changes to save, and a failed zip_close would
    // leave the handle allocated.
    zip_discard(archive);
}

Result<ZipReader> ZipReader::open(const Path& path) {
    int code = 0;
    if (zip* const archive = zip_open(path_text(path).c_str(), ZIP_RDONLY, &code)) {
        return ZipReader(archive);
    }
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const ScopeExit release([&] { zip_error_fini(&error); });
    return fail(zip_error_strerror(&error));
}

Result<ZipReader> ZipReader::from_bytes(std::string_view bytes) {
    zip_error_t error;
    zip_error_init(&error);
    const ScopeExit release([&] { zip_error_fini(&error); });
    if (auto* const source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error)) {
        if (zip* const archive = zip_open_from_source(source, ZIP_RDONLY, &error)) {
            return ZipReader(archive);
        }
        // Only a successful open takes over the source, so it is freed here alone.
        zip_source_free(source);
    }
    return fail(zip_error_strerror(&error));
}

std::vector<std::string> ZipReader::names() const {
    std::vector<std::string> names;
    // The count so far is the next index; past the last entry the library returns null.
    while (const char* const name = zip_get_name(archive_.get(), names.size(), 0)) {
        names.emplace_back(name);
    }
    return names;
}

Result<> ZipReader::read(const std::string& name, const TakePiece& take) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen(archive_.get(), name.c_str(), 0), zip_fclose);
    if (!entry) {
        return fail(zip_strerror(archive_.get()));
    }
    std::string piece(kPieceSize, '\0');
    // Zero ends the loop, while -1 enters it and is caught below. The checksum is compared only at
    // the end, so `take` may have seen pieces of an entry that then fails.
    while (const zip_int64_t size = zip_fread(entry.get(), piece.data(), piece.size())) {
        if (size < 0) {
            return fail(zip_file_strerror(entry.get()));
        }
        TRY(take({piece.data(), static_cast<std::size_t>(size)}));
    }
    return {};
}

Result<std::string> ZipReader::read_whole(const std::string& name) {
    std::string bytes;
    TRY(read(name, [&](std::string_view piece) {
        bytes += piece;
        return Result<>();
    }));
    return bytes;
}

} // namespace ostrel
