#include "portal/client.h"

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "base/utf8.h"
#include "db/session.h"

namespace ostrel {

Result<PortalClient> PortalClient::create(const HttpOptions& options, std::string cookie,
                                          HttpDump& dump) {
    TRY_ASSIGN(HttpClient http, HttpClient::create(options));
    return PortalClient(std::move(http), std::move(cookie), dump);
}

Result<std::string> PortalClient::portal_post_json(const PortalRequest& request) {
    const std::string body = request.body.dump();
    std::vector<HttpHeader> headers = {{"Content-Type", "application/json;charset=UTF-8"}};
    if (!cookie_.empty()) {
        headers.push_back({"Cookie", cookie_, true});
    }
    HttpClient::Outcome response = http_.send({request.url, std::move(headers), body});
    if (!response) {
        return fail(response.error().text);
    }
    response->body = repair_utf8(std::move(response->body));
    dump_.write_http_dump(
        {request.kind, request.clientMainId, request.tag, request.url, body, response->body});
    return std::move(*response).into_body();
}

void name_dump_after_session(const PortalAccess& portal) {
    const auto session = load_shop_session(*portal.db.lock()).value_or(std::nullopt);
    // A session that names nobody leaves the dumps where they were going.
    if (const std::string_view owner = session ? owner_of(*session) : ""; !is_blank(owner)) {
        portal.dump.set_dump_emp_no(owner);
    }
}

} // namespace ostrel
