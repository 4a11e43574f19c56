#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <curl/curl.h>
#include <sqlite3.h>

#include "db/cache.h"

// The floors: the libraries' own interfaces with nothing of ours around them.
namespace ostrel {

inline constexpr std::string_view kOwner = "1000000001";

/// On the store's own connection.
struct BareSql {
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3* connection;

    void expect(bool condition) const {
        if (!condition) {
            throw std::runtime_error(sqlite3_errmsg(connection));
        }
    }

    void execute(const std::string& sql) const {
        expect(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK);
    }

    Statement prepare(const std::string& sql) const {
        sqlite3_stmt* statement = nullptr;
        expect(sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK);
        return {statement, sqlite3_finalize};
    }

    /// Runs the statement for each record, with these members as its values.
    template <class Records, class Members>
    void insert_each(const std::string& sql, const Records& records, const Members& members) const {
        const Statement insert = prepare(sql);
        for (const auto& record : records) {
            int index = 0;
            for (const auto member : members) {
                const std::string& text = record.*member;
                sqlite3_bind_text(insert.get(), ++index, text.data(), static_cast<int>(text.size()),
                                  SQLITE_STATIC);
            }
            expect(sqlite3_step(insert.get()) == SQLITE_DONE);
            sqlite3_reset(insert.get());
        }
    }
};

inline const std::string kCacheColumns =
    "client_main_id, client_name, client_sex, client_age, client_birth_day, vip_type, value_label, "
    "client_type, current_cli_stage, mari_sts, client_mobile, is_buy_life, is_buy_property, "
    "is_buy_pension, is_buy_health, is_client_app, ann_income, ann_prem, self_bse_sum";

inline void bare_save_cache(const BareSql& sql, const std::vector<CacheClientItem>& items) {
    using Item = CacheClientItem;
    constexpr std::array kMembers{
        &Item::clientMainId,    &Item::clientName,   &Item::clientSex,    &Item::clientAge,
        &Item::clientBirthDay,  &Item::vipType,      &Item::valueLabel,   &Item::clientType,
        &Item::currentCliStage, &Item::mariSts,      &Item::clientMobile, &Item::isBuyLife,
        &Item::isBuyProperty,   &Item::isBuyPension, &Item::isBuyHealth,  &Item::isClientApp,
        &Item::annIncome,       &Item::annPrem,      &Item::selfBseSum};
    sql.execute("BEGIN IMMEDIATE; DELETE FROM cache_clients WHERE owner_uid = '1000000001'");
    sql.insert_each(
        "INSERT INTO cache_clients (owner_uid, " + kCacheColumns +
            ") VALUES ('1000000001', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        items, kMembers);
    sql.execute("COMMIT");
}

/// One kept-alive connection that drops what it is answered.
class BareHttp {
public:
    explicit BareHttp(const std::string& cookie) {
        const curl_write_callback drop = [](char*, std::size_t, std::size_t count, void*) {
            return count;
        };
        curl_easy_setopt(handle_.get(), CURLOPT_COOKIE, cookie.c_str());
        curl_easy_setopt(handle_.get(), CURLOPT_HTTPHEADER, headers_.get());
        curl_easy_setopt(handle_.get(), CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(handle_.get(), CURLOPT_WRITEFUNCTION, drop);
    }

    void post(const std::string& url, const std::string& body) {
        curl_easy_setopt(handle_.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle_.get(), CURLOPT_POSTFIELDS, body.c_str());
        const CURLcode code = curl_easy_perform(handle_.get());
        curl_off_t size = 0;
        curl_easy_getinfo(handle_.get(), CURLINFO_SIZE_DOWNLOAD_T, &size);
        if (code != CURLE_OK || size < kLongestRefusal) {
            throw std::runtime_error("the floor's request was refused");
        }
    }

private:
    static constexpr curl_off_t kLongestRefusal = 100;

    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), curl_easy_cleanup};
};

} // namespace ostrel
