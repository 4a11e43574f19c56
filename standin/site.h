#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>

#include <httplib.h>

#include "base/guarded.h"
#include "standin/faults.h"

namespace ostrel::standin {

/// Not 127.0.0.1, which the program never takes for the portal.
inline constexpr const char* kHost = "127.0.0.2";

/// One origin, served for as long as the object lives.
class Site {
public:
    using Handler = std::function<void(const Request&, Response&)>;

    /// Port 0 takes any free one. Throws when the port cannot be had.
    Site(int port, Faults& faults);
    ~Site();

    const std::string& origin() const { return origin_; }

    /// A route is a path, or the parameter `s`, as the service has it.
    void on(const std::string& method, const std::string& route, Handler handler);

    /// Answers a GET with these bytes.
    void serve(const std::string& route, std::string bytes, std::string type);

    /// Lets pages of this origin read every answer, with their cookies sent, a test's fault too.
    void share_with(std::string origin);

private:
    void answer(const Request& request, Response& response);

    Faults& faults_;
    Guarded<std::map<std::string, Handler>> routes_;
    Guarded<std::set<std::string, std::less<>>> sharing_;
    httplib::Server server_;
    std::string origin_;
    std::thread listener_;
};

inline constexpr const char* kHtml = "text/html; charset=utf-8";
inline constexpr const char* kJson = "application/json; charset=utf-8";

/// Refuses a request by throwing, unless the condition holds.
void require(bool condition, const char* message);

/// Long and random, for a session.
std::string new_token();

} // namespace ostrel::standin
