#include "shell/context/assets.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include <brotli/decode.h>

#include "shell/context/security_policy.h"

namespace ostrel {
namespace {

constexpr std::string_view kHtml = "text/html";

struct MimeType {
    std::string_view extension;
    std::string_view name;
};

constexpr MimeType kMimeTypes[] = {
    {".html", kHtml},      {".js", "text/javascript"}, {".css", "text/css"},
    {".png", "image/png"}, {".ico", "image/x-icon"},   {".svg", "image/svg+xml"},
};

std::string_view mime_type_of(std::string_view key) {
    const auto* const found = std::ranges::find_if(
        kMimeTypes, [key](const MimeType& type) { return key.ends_with(type.extension); });
    return found == std::end(kMimeTypes) ? "application/octet-stream" : found->name;
}

std::string percent_decode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool is_escape =
            text.size() >= 3 && text.front() == '%' &&
            std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += is_escape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(is_escape ? 3 : 1);
    }
    return decoded;
}

const EmbeddedFile* resolve(const EmbeddedAssets& assets, std::string_view path) {
    if (path.ends_with('/')) {
        path.remove_suffix(1);
    }
    const std::string key = percent_decode(path);
    for (const char* const ending : {"", ".html", "/index.html"}) {
        if (const EmbeddedFile* const file = assets.find(key + ending)) {
            return file;
        }
    }
    return assets.find("/index.html");
}

} // namespace

const EmbeddedFile* EmbeddedAssets::find(std::string_view key) const {
    const auto found = std::ranges::find(files, key, &EmbeddedFile::key);
    return found == files.end() ? nullptr : &*found;
}

Result<std::string> decode(const EmbeddedFile& file) {
    std::string bytes(file.decoded_size, '\0');
    std::size_t size = bytes.size();
    if (BrotliDecoderDecompress(file.brotli.size(), file.brotli.data(), &size,
                                reinterpret_cast<std::uint8_t*>(bytes.data())) !=
            BROTLI_DECODER_RESULT_SUCCESS ||
        size != bytes.size()) {
        return fail("embedded file {} is damaged", file.key);
    }
    return bytes;
}

Result<Asset> serve_asset(const EmbeddedAssets& assets, std::string_view policy,
                          std::string_view path) {
    const EmbeddedFile* const file = resolve(assets, path);
    if (file == nullptr) {
        return fail("no embedded file answers {}", path);
    }
    Asset asset{mime_type_of(file->key)};
    TRY_ASSIGN(asset.bytes, decode(*file));
    if (asset.mime_type == kHtml) {
        const auto hashes = fmt::format("{}{}", assets.script_hashes, file->inline_script_hashes);
        TRY_ASSIGN(asset.bytes, with_policy(std::move(asset.bytes), policy, hashes));
    }
    return asset;
}

} // namespace ostrel
