#include "base/crypto.h"

#include <iterator>
#include <memory>
#include <new>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace ostrel {
namespace {

constexpr std::size_t kBytesPerRead = 65536;

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* unsigned_data(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* writable_data(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace

Result<std::string> random_bytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes_ex(nullptr, writable_data(bytes), count, 0) != 1) {
        return fail("无法获取系统随机数");
    }
    return bytes;
}

Result<std::string> new_uuid() {
    TRY_ASSIGN(std::string bytes, random_bytes(16));
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40); // the version
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80); // the variant
    std::string text = to_hex(bytes);
    for (const std::size_t at : {8U, 13U, 18U, 23U}) {
        text.insert(at, 1, '-');
    }
    return text;
}

std::string sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (SHA256(unsigned_data(bytes), bytes.size(), writable_data(digest)) == nullptr) {
        throw std::bad_alloc(); // its only way to fail
    }
    return digest;
}

Result<std::string> sha256_of_file(const Path& path) {
    TRY_ASSIGN(File file, File::open(path, File::Mode::Read));
    const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    bool is_sound = context && EVP_DigestInit(context.get(), EVP_sha256()) == 1;
    for (bool has_more = true; is_sound && has_more;) {
        TRY_ASSIGN(const std::string bytes, file.read(kBytesPerRead));
        is_sound = EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) == 1;
        has_more = !bytes.empty();
    }
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (!is_sound || EVP_DigestFinal(context.get(), writable_data(digest), nullptr) != 1) {
        throw std::bad_alloc();
    }
    return digest;
}

std::string hmac_sha256(std::string_view key, std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.data(), key.size(),
                  unsigned_data(bytes), bytes.size(), writable_data(digest), digest.size(),
                  nullptr) == nullptr) {
        throw std::bad_alloc();
    }
    return digest;
}

Result<bool> verify_ed25519(std::string_view public_key, std::string_view signature,
                            std::string_view bytes) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, unsigned_data(public_key),
                                    public_key.size()),
        EVP_PKEY_free);
    const DigestContext check(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!key || !check ||
        EVP_DigestVerifyInit(check.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        return fail("not an Ed25519 key");
    }
    return EVP_DigestVerify(check.get(), unsigned_data(signature), signature.size(),
                            unsigned_data(bytes), bytes.size()) == 1;
}

std::string to_hex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes) {
        fmt::format_to(std::back_inserter(hex), "{:02x}", static_cast<unsigned char>(byte));
    }
    return hex;
}

} // namespace ostrel
