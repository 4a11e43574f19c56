#include "shell/context/assets.h"

#include <deque>

#include <gmock/gmock.h>

#include "shell/context/shell_context.h"
#include "support/results.h"

namespace ostrel {
namespace {

class Assets : public testing::Test {
protected:
    /// Stores the text as a Brotli stream of one uncompressed block.
    void add(std::string_view key, std::string_view text, std::string_view hashes = "") {
        const std::size_t header = (text.size() - 1) << 4 | 1 << 20;
        auto& stream = streams.emplace_back();
        for (const int shift : {0, 8, 16}) {
            stream.push_back(static_cast<unsigned char>(header >> shift));
        }
        stream.insert(stream.end(), text.begin(), text.end());
        stream.push_back(0b11); // the last block, empty
        files.push_back({key, stream, text.size(), hashes});
    }

    Result<Asset> serve(std::string_view path, std::string_view policy = "") {
        return serve_asset({files, " 'sha256-file'"}, policy, path);
    }

    std::deque<std::vector<unsigned char>> streams;
    std::vector<EmbeddedFile> files;
};

TEST_F(Assets, APathFindsItsFileOrTheEntryPage) {
    add("/a b.css", "style");
    add("/help.html", "<head>help");
    add("/docs/index.html", "<head>docs");
    EXPECT_FALSE(serve("/nothing"));
    EXPECT_FALSE(build_shell_context({files}));

    add("/index.html", "<head>entry");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/a%20b.css", "style"}, {"/help/", "help"},     {"/docs", "docs"}, {"", "entry"},
        {"/", "entry"},          {"/../etc/x", "entry"}, {"/%2", "entry"},
    };
    for (const auto& [path, ending] : cases) {
        EXPECT_TRUE(must(serve(path)).bytes.ends_with(ending)) << path;
    }
    EXPECT_EQ(must(serve("/a%20b.css")).mime_type, "text/css");
}

TEST_F(Assets, APageCarriesThePolicyWithFreshNoncesAndTheHashes) {
    add("/index.html", "<head><style nonce=__OSTREL_STYLE_NONCE__>", " 'sha256-inline'");
    const std::string_view policy = "style-src 'self'; script-src 'self'";
    const std::string page = must(serve("/", policy)).bytes;

    EXPECT_EQ(page, fmt::format(R"(<head><meta http-equiv="Content-Security-Policy" content=")"
                                R"(style-src 'self' 'nonce-{0}'; script-src 'self' 'sha256-file' )"
                                R"('sha256-inline'"><style nonce={0}>)",
                                page.substr(page.size() - 33, 32)));
    EXPECT_NE(must(serve("/", policy)).bytes, page);
}

} // namespace
} // namespace ostrel
