#include "base/file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace ostrel {
namespace {

// What the standard library lacks: permissions from a file's first moment, and a flush to the disk.
#ifdef _WIN32

// The user's profile folders are private already, and a new file inherits that.
int open_descriptor(const Path& path, int flags, Access /*access*/) {
    return _wopen(path.c_str(), flags | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

bool sync_stream(std::FILE* stream) {
    return _commit(_fileno(stream)) == 0;
}

#else

int open_descriptor(const Path& path, int flags, Access access) {
    return ::open(path.c_str(), flags | O_CLOEXEC, access == Access::UserOnly ? 0600 : 0666);
}

bool sync_stream(std::FILE* stream) {
    return ::fsync(::fileno(stream)) == 0;
}

#endif

int flags_of(File::Mode mode) {
    switch (mode) {
        case File::Mode::Read:
            break;
        case File::Mode::Overwrite:
            return O_WRONLY | O_CREAT | O_TRUNC;
        case File::Mode::Append:
            return O_WRONLY | O_CREAT | O_APPEND;
        case File::Mode::Update:
            return O_WRONLY;
        case File::Mode::CreateNew:
            return O_WRONLY | O_CREAT | O_EXCL;
    }
    return O_RDONLY;
}

Failure system_failure() {
    return fail(std::generic_category().message(errno));
}

} // namespace

Result<File> File::open(const Path& path, Mode mode, Access access) {
    const int descriptor = open_descriptor(path, flags_of(mode), access);
    if (descriptor < 0) {
        return system_failure();
    }
    std::FILE* const stream = ::fdopen(descriptor, mode == Mode::Read ? "rb" : "wb");
    if (stream == nullptr) {
        const Failure failure = system_failure();
        ::close(descriptor);
        return failure;
    }
    return File(stream);
}

Result<std::string> File::read(std::size_t limit) {
    std::string bytes;
    std::array<char, 16384> buffer{};
    for (std::size_t count = 1; count > 0;) {
        const std::size_t wanted = std::min(buffer.size(), limit - bytes.size());
        count = std::fread(buffer.data(), 1, wanted, stream_.get());
        bytes.append(buffer.data(), count);
    }
    if (std::ferror(stream_.get()) != 0) {
        return system_failure();
    }
    return bytes;
}

Result<> File::write(std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream_.get()) != bytes.size() ||
        std::fflush(stream_.get()) != 0) {
        return system_failure();
    }
    return {};
}

Result<> File::sync() {
    if (!sync_stream(stream_.get())) {
        return system_failure();
    }
    return {};
}

void sync_folder(const Path& folder) {
    // Windows and some network file systems refuse this; the entries then follow in their own time.
    if (auto entries = File::open(folder, File::Mode::Read)) {
        (void)entries->sync();
    }
}

} // namespace ostrel
