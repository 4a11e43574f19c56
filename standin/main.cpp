// Serves the stand-ins until its input closes. Its one line of output says that they are up, and
// holds the service's origin and the settings that lead to them.
// usage: standin [first port, 0 for any] [number of customers]
#include <iostream>
#include <limits>
#include <vector>

#include "base/text.h"
#include "standin/release.h"
#include "standin/standins.h"

namespace ostrel::standin {
namespace {

/// Gives a test in another process the reins.
void add_controls(Standins& standins) {
    Faults& faults = standins.faults;
    const auto control = [&](const std::string& name, std::function<void(const Request&)> act) {
        standins.service.site.on("POST", "/standin/" + name,
                                 [act = std::move(act)](const Request& request,
                                                        Response& /*response*/) { act(request); });
    };
    control("expire", [&](const Request& /*request*/) { standins.portal.expire_sessions(); });
    control("clear", [&](const Request& /*request*/) { faults.clear(); });
    control("wait-for-stall", [&](const Request& /*request*/) { faults.wait_for_stall(); });
    control("announce", [&](const Request& request) {
        announce(standins.service.site, Json::parse(request.body).at("update").get<std::string>());
    });
    control("fault", [&](const Request& request) {
        const Json order = Json::parse(request.body);
        const Interceptor fault = order.contains("status")
                                      ? answer_with(order["status"], order.value("body", ""))
                                      : faults.stall();
        faults.intercept(order.at("route"), after(order.value("after", 0), fault));
    });
}

void serve(const std::vector<std::string_view>& arguments) {
    const int port = arguments.empty() ? kDefaultPort : parse_number<int>(arguments[0]).value();
    const std::size_t customers = arguments.size() < 2
                                      ? made_up::kUsualCount
                                      : parse_number<std::size_t>(arguments[1]).value();
    Standins standins(customers, port);
    add_controls(standins);
    std::cout << Json{{"service", standins.service.site.origin()},
                      {"settings", standins.settings()}}
              << std::endl;
    std::cin.ignore(std::numeric_limits<std::streamsize>::max());
}

} // namespace
} // namespace ostrel::standin

int main(int argc, char* argv[]) {
    try {
        ostrel::standin::serve({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "standin: " << error.what() << '\n';
        return 1;
    }
}
