#pragma once

#include <cstdint>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "base/guarded.h"
#include "json/value.h"
#include "standin/site.h"

namespace ostrel::standin {

inline constexpr const char* kCustomerServicePath = "/ostrel/customer_service/index.html";

/// The maker's web service.
class Service {
public:
    Service(int port, std::string app_key, std::string app_secret, Faults& faults);

private:
    struct State {
        std::set<std::string> tokens;
        std::set<std::string> used_nonces;
        Json dicts = Json::object();
        std::int64_t dicts_version = 0;
    };

    /// Gives the answer's `data`; what it throws becomes the envelope's message.
    using Route = Json (Service::*)(const Request&, State&) const;

    void add_route(const std::string& method, const std::string& name, Route route);

    Json login(const Request& request, State& state) const;
    Json submit_dicts(const Request& request, State& state) const;
    Json dict_version(const Request& request, State& state) const;
    Json all_dicts(const Request& request, State& state) const;

    void check_signature(const Request& request, State& state) const;
    void check_reader(const Request& request, const State& state) const;
    std::string seal(const std::string& text) const;

    const std::string app_key_;
    const std::string app_secret_;
    Guarded<State> state_;

public:
    Site site; // last, so that it stops serving before the rest goes
};

} // namespace ostrel::standin
