#pragma once

#include "bare.h"
#include "base/event_sink.h"
#include "db/open.h"
#include "db/owner.h"
#include "db/session.h"
#include "db/settings.h"
#include "portal/client.h"
#include "standin/standins.h"
#include "support/results.h"
#include "support/temp_folder.h"

namespace ostrel {

/// An agent who is signed in to a stand-in portal with this many customers.
struct SignedIn {
    explicit SignedIn(std::size_t customer_count) : standins(customer_count) {
        must(set_active_owner(*db.lock(), kOwner, ""));
        must(kv_set(*db.lock(), kBizCookie, cookie));
    }

    struct NoEvents final : EventSink {
        void send(std::string_view /*event*/, std::string /*payload_json*/) override {}
    };

    TempFolder temp;
    standin::Standins standins;
    const std::string cookie = standins.portal.sign_in();
    const AppConfig config{.agentOrigin = standins.portal.agent.origin()};
    Guarded<LocalDb> db{must(open_store(temp.app_folders()))};
    const BareSql sql{db.lock()->handle()};
    HttpDump dump{false, {}};
    const PortalAccess portal{config, db, dump};
    NoEvents events;
};

} // namespace ostrel
