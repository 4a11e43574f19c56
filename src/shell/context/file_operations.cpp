#include "shell/context/file_operations.h"

#include "base/files.h"
#include "base/utf8.h"
#include "shell/context/file_scope.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

struct FileInfo {
    bool isFile = false;
    bool isDirectory = false;
    std::uint64_t size = 0;
};
JSON_RECORD(FileInfo, JSON_FIELD(isFile), JSON_FIELD(isDirectory), JSON_FIELD(size))

std::string_view as_text(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Gives the body its path only once the scope has admitted it.
template <class T, class... Arguments>
auto scoped(Result<T> (*body)(const Path&, Arguments...)) {
    return [body](const FileScope& scope, const std::string& path,
                  Arguments... arguments) -> Result<T> {
        TRY_ASSIGN(const Path admitted, scope.admit(path));
        return body(admitted, arguments...);
    };
}

Result<> make_folder(const Path& path) {
    return create_folder(path);
}

Result<FileInfo> file_info(const Path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    const bool is_file = fs::is_regular_file(status);
    const std::uint64_t size = is_file ? fs::file_size(path, error) : 0;
    TRY(check(error));
    return FileInfo{is_file, fs::is_directory(status), size};
}

Result<Bytes> read_bytes(const Path& path) {
    TRY_ASSIGN(const std::string bytes, read_file(path));
    return Bytes(bytes.begin(), bytes.end());
}

Result<std::string> read_text(const Path& path) {
    TRY_ASSIGN(std::string text, read_file(path));
    if (!is_valid_utf8(text)) {
        return fail("the file is not UTF-8 text");
    }
    return text;
}

Result<> write_text(const Path& path, std::string_view text) {
    // The new content is written beside its target, and beside a folder may be outside the scope.
    if (std::error_code ignored; fs::is_directory(path, ignored)) {
        return check(std::make_error_code(std::errc::is_a_directory));
    }
    return replace_file(path, text);
}

Result<> write_bytes(const Path& path, const Bytes& bytes) {
    return write_text(path, as_text(bytes));
}

Result<std::int64_t> open_file(const FileScope& scope, OpenFiles& open, const std::string& path,
                               std::optional<bool> append) {
    TRY_ASSIGN(const Path admitted, scope.admit(path));
    const File::Mode mode = append.value_or(false) ? File::Mode::Append : File::Mode::Overwrite;
    TRY_ASSIGN(File file, File::open(admitted, mode));
    open.files.emplace(++open.last_id, std::move(file));
    return open.last_id;
}

Failure not_open(std::int64_t id) {
    return fail("resource {} is not open", id);
}

Result<std::size_t> write_open_file(OpenFiles& open, std::int64_t id, const Bytes& bytes) {
    const auto found = open.files.find(id);
    if (found == open.files.end()) {
        return not_open(id);
    }
    TRY(found->second.write(as_text(bytes)));
    return bytes.size();
}

Result<> close_file(OpenFiles& open, std::int64_t id) {
    if (open.files.erase(id) == 0) {
        return not_open(id);
    }
    return {};
}

} // namespace

void add_file_operations(CommandTable& table) {
    const auto path = arg<std::string>("path");
    const auto id = arg<std::int64_t>("id");
    table.sync("fs:exists", path, scoped(path_exists));
    table.sync("fs:mkdir", path, scoped(make_folder));
    table.sync("fs:stat", path, scoped(file_info));
    table.sync("fs:read_file", path, scoped(read_bytes));
    table.sync("fs:read_text_file", path, scoped(read_text));
    table.sync("fs:write_file", path, arg<Bytes>("data"), scoped(write_bytes));
    table.sync("fs:write_text_file", path, arg<std::string>("data"), scoped(write_text));
    table.sync("fs:open", path, arg<std::optional<bool>>("append"), open_file);
    table.sync("fs:write", id, arg<Bytes>("data"), write_open_file);
    table.sync("resources:close", id, close_file);
}

} // namespace ostrel
