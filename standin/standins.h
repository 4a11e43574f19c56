#pragma once

#include <cstddef>
#include <string>

#include "standin/portal.h"
#include "standin/service.h"

namespace ostrel::standin {

/// Where the program's default build looks for the service; the portal follows on the next four.
inline constexpr int kDefaultPort = 47800;

/// The portal and the service, up for as long as the object lives.
struct Standins {
    /// Port 0 takes any free ones.
    explicit Standins(std::size_t customer_count, int first_port = 0);

    /// The settings file that points the program here.
    std::string settings() const;

    Faults faults;
    Portal portal;
    Service service;
};

} // namespace ostrel::standin
