#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"

namespace ostrel {

using Path = std::filesystem::path;

/// Who may read a file or folder that the program creates.
enum class Access { Default, UserOnly };

/// An open file. Failures carry the system's own text.
class File {
public:
    enum class Mode {
        Read,
        /// Creates the file or empties it.
        Overwrite,
        /// Creates the file or writes behind its end.
        Append,
        /// Writes into a file that exists.
        Update,
        /// Fails when the file exists.
        CreateNew,
    };

    static Result<File> open(const Path& path, Mode mode, Access access = Access::Default);

    /// Reads to the end of the file, or until it has `limit` bytes.
    Result<std::string> read(std::size_t limit = std::string::npos);
    Result<> write(std::string_view bytes);

    /// Returns once what was written is on the disk.
    Result<> sync();

private:
    struct Closer {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };

    explicit File(std::FILE* stream) : stream_(stream) {}

    std::unique_ptr<std::FILE, Closer> stream_;
};

/// Returns once the folder's entries are on the disk, where the platform can tell.
void sync_folder(const Path& folder);

} // namespace ostrel
