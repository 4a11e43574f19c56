#include "shop/session.h"

#include "db/owner.h"
#include "json/document.h"
#include "json/write.h"

namespace ostrel {
namespace {

struct Login {
    std::string_view externalUid;
    std::string_view name;
    std::string_view empNo;
};
JSON_RECORD(Login, JSON_FIELD(externalUid), JSON_FIELD(name), JSON_FIELD(empNo))

Result<ShopSession> usable_session(LocalDb& db) {
    TRY_ASSIGN(const std::optional<ShopSession> session, load_shop_session(db));
    if (!session || !session->valid || session->token.empty() ||
        session->token.starts_with("mock-token-")) {
        return fail("请先登录");
    }
    return *session;
}

} // namespace

Result<ShopSession> shop_desktop_login(const ShopClient& shop, std::string_view external_uid,
                                       std::string_view name, std::string_view emp_no) {
    const Login login{external_uid, name, emp_no.empty() ? external_uid : emp_no};
    const ShopRequest request{
        .route = "desktop/login", .body = json::write(login), .is_signed = true};
    TRY_ASSIGN(const json::Document envelope, shop_call(shop, request));

    const json::Node data = envelope["data"];
    if (data["token"].string().empty()) {
        return fail("未返回 token");
    }
    return ShopSession{
        .token = std::string(data["token"].string()),
        .shopUserId = data["userId"].integer<std::int32_t>().value_or(0),
        .externalUid = std::string(login.externalUid),
        .empNo = std::string(login.empNo),
        .displayName = std::string(login.name),
        .valid = true,
    };
}

Result<ShopSession> shop_ensure_session(LocalDb& db) {
    TRY_ASSIGN(ShopSession session, usable_session(db));
    TRY(set_active_owner(db, owner_of(session), session.displayName));
    return session;
}

std::string shop_session_token(LocalDb& db) {
    return usable_session(db).value_or(ShopSession()).token;
}

} // namespace ostrel
