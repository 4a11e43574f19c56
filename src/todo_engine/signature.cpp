#include "todo_engine/signature.h"

#include "base/base64.h"
#include "base/crypto.h"
#include "base/text.h"

namespace ostrel {
namespace {

Result<std::string> decode(std::string_view text, std::string_view what, std::size_t size) {
    Result<std::string> bytes = decode_base64(text);
    if (!bytes) {
        return fail("{}解码失败：{}", what, bytes.error());
    }
    return bytes->size() == size ? bytes : fail("{}长度错误", what);
}

} // namespace

Result<> verify_rule_pack_signature(std::string_view bytes, std::string_view signature_text,
                                    std::string_view public_key_text) {
    TRY_ASSIGN(const std::string key, decode(public_key_text, "公钥", 32));
    TRY_ASSIGN(const std::string signature, decode(trim(signature_text), "签名", 64));
    const Result<bool> is_genuine = verify_ed25519(key, signature, bytes);
    if (!is_genuine) {
        return fail("公钥无效：{}", is_genuine.error());
    }
    return *is_genuine ? Result<>() : fail("签名校验失败");
}

} // namespace ostrel
