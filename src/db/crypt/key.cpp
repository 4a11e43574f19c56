#include "db/crypt/key.h"

#include "base/crypto.h"
#include "base/files.h"

namespace ostrel {
namespace {

constexpr std::size_t kSecretSize = 32;

/// Changing this locks every agent out of the database.
constexpr std::string_view kPurpose = "ostrel database key v1";

} // namespace

Result<DatabaseKey> load_key(const Path& key_file) {
    const Result<std::string> secret = read_file(key_file);
    if (!secret || secret->size() != kSecretSize) {
        return fail("无法读取数据库密钥文件 {}：{}。请从备份恢复该文件，数据库未作任何改动",
                    path_text(key_file), secret ? "文件已损坏" : secret.error());
    }
    return DatabaseKey{fmt::format("x'{}'", to_hex(sha256(std::string(kPurpose) + *secret)))};
}

Result<> ensure_key_file(const Path& key_file) {
    TRY_ASSIGN(const bool exists, path_exists(key_file));
    if (exists) {
        return {};
    }
    TRY(create_folder(key_file.parent_path(), Access::UserOnly));
    TRY_ASSIGN(const std::string secret, random_bytes(kSecretSize));
    return replace_file(key_file, secret, Access::UserOnly);
}

} // namespace ostrel
