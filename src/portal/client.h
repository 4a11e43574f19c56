#pragma once

#include <string>
#include <string_view>

#include "app_config/app_config.h"
#include "base/guarded.h"
#include "db/sql/local_db.h"
#include "http/client.h"
#include "http_dump/http_dump.h"
#include "json/value.h"

namespace ostrel {

/// What every job that talks to the portal works with.
struct PortalAccess {
    const AppConfig& config;
    Guarded<LocalDb>& db;
    HttpDump& dump;
};

struct PortalRequest {
    std::string url;
    const Json& body;
    /// These three name the exchange in the HTTP dump.
    std::string_view kind;
    std::string_view clientMainId;
    std::string_view tag;
};

/// One job's connection to the portal's JSON endpoints, as the signed-in agent.
class PortalClient {
public:
    static Result<PortalClient> create(const HttpOptions& options, std::string cookie,
                                       HttpDump& dump);

    /// The text of a 2xx answer, made valid UTF-8. What it says is for the caller to judge.
    Result<std::string> portal_post_json(const PortalRequest& request);

private:
    PortalClient(HttpClient http, std::string cookie, HttpDump& dump)
        : http_(std::move(http)), cookie_(std::move(cookie)), dump_(dump) {}

    HttpClient http_;
    std::string cookie_;
    HttpDump& dump_;
};

/// Files the next dumps under the agent of the service session, when there is one.
void name_dump_after_session(const PortalAccess& portal);

} // namespace ostrel
