/*
 * Builds a zip archive in memory and returns its bytes. write_zip opens an empty buffer as an
 * archive, adds the entries, closes it so that libzip writes the result into that buffer, and
 * reads the buffer back. Sources are reference counted, and the code balances each reference that
 * an archive takes.
 */
#include "sheet/zip_writer.h"

#include <algorithm>
#include <memory>
#include <new>

#include <zip.h>

namespace ostrel {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// The years since 1980, the month and the day, in 7, 4 and 5 bits.
constexpr zip_uint16_t kFirstDay = 1 << 5 | 1;

// The bytes are not copied, so they must stay in place until the archive is closed.
Source source_of(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr),
                  zip_source_free);
    if (!source) {
        throw std::bad_alloc();
    }
    return source;
}

bool add_entry(zip_t* archive, const ZipEntry& entry, ZipMethod method) {
    const Source content = source_of(entry.bytes);
    // Without an overwrite flag, a second entry of the same name fails.
    const zip_int64_t added = zip_file_add(archive, entry.name.c_str(), content.get(), 0);
    if (added < 0) {
        return false;
    }
    zip_source_keep(content.get()); // the archive has taken our reference
    const auto index = static_cast<zip_uint64_t>(added);
    const zip_int32_t code = method == ZipMethod::Deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    return zip_set_file_compression(archive, index, code, 0) == 0 &&
           zip_file_set_dostime(archive, index, 0, kFirstDay, 0) == 0;
}

Result<std::string> bytes_of(zip_source_t* source) {
    zip_stat_t status;
    if (zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0) {
        std::string bytes(status.size, '\0');
        if (zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes)) {
            return bytes;
        }
    }
    return fail(zip_error_strerror(zip_source_error(source)));
}

} // namespace

Result<std::string> write_zip(const std::vector<ZipEntry>& entries, ZipMethod method) {
    const Source memory = source_of({});
    zip_t* const archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    if (archive == nullptr) {
        throw std::bad_alloc();
    }
    // The archive takes one reference and drops it on closing; this second one keeps the buffer
    // readable for bytes_of.
    zip_source_keep(memory.get());

    const auto add = [&](const ZipEntry& entry) { return add_entry(archive, entry, method); };
    if (!std::ranges::all_of(entries, add) || zip_close(archive) != 0) {
        // The message belongs to the archive, so it is taken before the discard. A failed
        // zip_close leaves the archive open, so the discard is needed then too.
        const Failure failure = fail(zip_strerror(archive));
        zip_discard(archive);
        return failure;
    }
    return bytes_of(memory.get());
}

} // namespace ostrel
