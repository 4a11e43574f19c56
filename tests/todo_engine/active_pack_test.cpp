/*
 * Checks how a rule pack is verified, compared by version, fetched, cached and replaced, against a
 * server run by the test. The fixture signs packs with its own key pair, offers pack and signature
 * side by side, and reads back the current version with a label for its source: 服务器 for the
 * server, 本地缓存 for the cache, 内置 for the built-in pack. Instances started in one test share a data
 * folder, so a later one finds what an earlier one cached.
 */
#include "todo_engine/active_pack.h"

#include <future>

#include <gmock/gmock.h>
#include <openssl/evp.h>

#include "app_config/deployment.h"
#include "standin/service.h"
#include "support/results.h"
#include "support/temp_folder.h"
#include "todo_engine/rule_pack.h"
#include "todo_engine/signature.h"

namespace ostrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// A maker with a key pair of its own.
class Signer {
public:
    std::string public_key() const {
        std::vector<unsigned char> key(32);
        std::size_t size = key.size();
        EVP_PKEY_get_raw_public_key(key_.get(), key.data(), &size);
        return to_base64(key);
    }

    std::string sign(std::string_view bytes) const {
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                              EVP_MD_CTX_free);
        std::vector<unsigned char> signature(64);
        std::size_t size = signature.size();
        // Ed25519 takes no separate digest, hence the null, and signs the whole message in one
        // call.
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get());
        EVP_DigestSign(context.get(), signature.data(), &size,
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        return to_base64(signature);
    }

private:
    static std::string to_base64(const std::vector<unsigned char>& bytes) {
        // EVP_EncodeBlock writes four characters for every three bytes begun, and a closing zero:
        // 45 for a key of 32 bytes, 89 for a signature of 64. Twice the size holds both, but would
        // not hold the text of a single byte.
        std::vector<unsigned char> text(bytes.size() * 2);
        const int size = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
        return {text.begin(), text.begin() + size};
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{
        EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free};
};

TEST(PackSignature, IsReadInOneSpellingOnly) {
    const Signer maker;
    const std::string good = maker.sign("pack");
    const auto check = [&](const std::string& signature) {
        return failure_of(verify_rule_pack_signature("pack", signature, maker.public_key()));
    };
    EXPECT_EQ(check("\u3000" + good + "\r\n"), "(no failure)");
    EXPECT_EQ(check(maker.sign("pack\n")), "签名校验失败");
    // 64 bytes make 88 characters that end in "==". The first 84 decode to 63 bytes, so it is the
    // length that fails.
    EXPECT_EQ(check(good.substr(0, 84)), "签名长度错误");
    // Refused are missing padding, extra padding, a last letter with unused low bits set ("B" is
    // 000001, and just its top two bits belong to the 64th byte) and white space inside.
    for (const std::string& bad : {good.substr(0, 86), good + "====", good.substr(0, 85) + "B==",
                                   good.substr(0, 8) + "\n   " + good.substr(8)}) {
        EXPECT_THAT(check(bad), testing::StartsWith("签名解码失败：")) << bad;
    }
    EXPECT_EQ(failure_of(verify_rule_pack_signature("pack", good, good)), "公钥长度错误");
}

TEST(PackVersion, ComparesNumberByNumber) {
    EXPECT_TRUE(rule_pack_version_greater("1.10", "1.9"));
    // Compared as 1.0.1 against 1.
    EXPECT_TRUE(rule_pack_version_greater("1. +0.1", "1"));
    // A missing part counts as 0, so these are equal.
    EXPECT_FALSE(rule_pack_version_greater("1.0", "1"));
    // A part with a suffix, "1-beta", does not count as 1.
    EXPECT_FALSE(rule_pack_version_greater("2.1-beta", "2.0"));
}

class Packs : public testing::Test {
protected:
    static std::string pack(std::string_view version) {
        return fmt::format(R"([1,"{}",1,{{}},{{}},[],[],[]])", version);
    }

    void offer(const std::string& bytes, const std::string& signature) {
        service.site.serve("/ostrel/todo-rules.json", bytes, "text/plain");
        service.site.serve("/ostrel/todo-rules.json.sig", signature, "text/plain");
    }

    /// What a start of the program makes.
    ActivePack start(std::string key) {
        return {{service.site.origin() + "/ostrel", temp / "data", std::move(key)},
                [this](LogLevel, auto, auto text) { log.emplace_back(text); }};
    }

    static std::string after_fetch(ActivePack& active) {
        active.fetch_rule_pack();
        const auto [current, label] = active.current_rule_pack();
        return fmt::format("{} {}", current->version, label);
    }

    TempFolder temp;
    Signer maker;
    // Handed to the service below, so it must be declared first; an intercept set later in a test
    // acts on the running service.
    standin::Faults faults;
    standin::Service service{0, "", "", faults};
    std::vector<std::string> log;
};

TEST_F(Packs, TheStandInsPackPassesWithTheBuildsKey) {
    ActivePack active = start(std::string(kDeployment.rule_pack_key));
    EXPECT_EQ(active.current_rule_pack().label, "内置");
    // The built-in pack is 1.0.0 too, so an equal version from the server takes its place.
    EXPECT_EQ(after_fetch(active), "1.0.0 服务器");
}

TEST_F(Packs, WhatIsNotTheMakersOrNotNewerChangesNeitherPackNorCache) {
    ActivePack active = start(maker.public_key());
    offer(pack("1.9"), maker.sign(pack("1.9")) + "\n");
    ASSERT_EQ(after_fetch(active), "1.9 服务器");
    const auto cache = [&] {
        return must(read_file(temp / "data/todo-rules.cache.json")) +
               must(read_file(temp / "data/todo-rules.cache.json.sig"));
    };
    const std::string before = cache();

    // In order: a signature of other bytes, one by another key, a true signature on what is no
    // pack, and an older version, as 8 is below 9. The older one leaves no line in the log, nor
    // does the missing signature further down.
    const std::pair<std::string, std::string> offers[] = {
        {pack("3"), maker.sign(pack("2"))},
        {pack("2"), Signer().sign(pack("2"))},
        {"{}", maker.sign("{}")},
        {pack("1.8.9"), maker.sign(pack("1.8.9"))},
    };
    for (const auto& [bytes, signature] : offers) {
        offer(bytes, signature);
        EXPECT_EQ(after_fetch(active), "1.9 服务器") << bytes;
    }
    offer(pack("2"), maker.sign(pack("2")));
    faults.intercept(".sig", standin::answer_with(404));
    EXPECT_EQ(after_fetch(active), "1.9 服务器");

    EXPECT_EQ(cache(), before);
    EXPECT_THAT(log, ElementsAre("待办规则包已更新为服务器版本 v1.9",
                                 "待办规则包签名校验失败，已忽略服务器版本",
                                 "待办规则包签名校验失败，已忽略服务器版本",
                                 "待办规则包解析失败，已忽略服务器版本"));
}

TEST_F(Packs, AGoodPackOutlivesARestartAndATamperedCacheDoesNot) {
    offer(pack("2"), maker.sign(pack("2")));
    start(maker.public_key()).fetch_rule_pack();

    offer(pack("1.5"), maker.sign(pack("1.5")));
    ActivePack second = start(maker.public_key());
    EXPECT_EQ(after_fetch(second), "2 本地缓存");

    faults.intercept(".json", standin::cut_off());
    // The cached signature is still that of version 2, so the next start refuses the cache, and
    // with the server's answer cut off the built-in pack remains.
    temp.write("data/todo-rules.cache.json", pack("3"));
    ActivePack third = start(maker.public_key());
    EXPECT_EQ(after_fetch(third), "1.0.0 内置");
}

TEST_F(Packs, OneFetchRunsAtATimeAndExportsAskEveryTenMinutes) {
    std::atomic<int> fetches = 0;
    faults.intercept(".json", [&](const auto& request, auto& /*response*/) {
        fetches += request.get_header_value("Cache-Control") == "no-cache" ? 1 : 0;
        return false;
    });
    ActivePack active = start(maker.public_key());
    ThreadPool pool(1);
    const auto fetches_after = [&](const std::function<void()>& requests) {
        std::promise<void> done;
        pool.detach([&] { // on the pool's one thread, so that no fetch ends in between
            requests();
            // Queued behind the fetches that the requests have put on the pool, so the wait ends
            // after them.
            pool.detach([&] { done.set_value(); });
        });
        done.get_future().wait();
        return fetches.load();
    };
    const ActivePack::Instant zero;
    EXPECT_EQ(fetches_after([&] {
                  active.refresh_rule_pack_now(pool, zero);
                  active.refresh_rule_pack_now(pool, zero + 1s);
              }),
              1);
    // The count runs on from call to call: 1 again means that no fetch ran at 600 s, 2 that one
    // ran at 601 s, and at 602 s the next is not yet due.
    EXPECT_EQ(fetches_after([&] { active.maybe_refresh_rule_pack(pool, zero + 600s); }), 1);
    EXPECT_EQ(fetches_after([&] { active.maybe_refresh_rule_pack(pool, zero + 601s); }), 2);
    EXPECT_EQ(fetches_after([&] { active.maybe_refresh_rule_pack(pool, zero + 602s); }), 2);
}

} // namespace
} // namespace ostrel
