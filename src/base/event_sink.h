#pragma once

#include <string>
#include <string_view>

namespace ostrel {

/// Where named events go on their way to the page.
class EventSink {
public:
    virtual ~EventSink() = default;

    /// May be called from any thread. It never waits for the page and never fails.
    virtual void send(std::string_view event, std::string payload_json) = 0;
};

} // namespace ostrel
