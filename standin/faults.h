#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include <httplib.h>

namespace ostrel::standin {

using httplib::Request;
using httplib::Response;

/// Sees a request before its route does, and says whether it has answered it.
using Interceptor = std::function<bool(const Request&, Response&)>;

Interceptor answer_with(int status, std::string body = "");

/// Begins an answer and drops the connection in the middle of it.
Interceptor cut_off();

/// Lets this many requests pass first.
Interceptor after(int passing, Interceptor then);

/// What a test has put in the way of the stand-ins' routes.
class Faults {
public:
    /// Holds for every route that ends in `route`, in the place of what held for it before.
    void intercept(const std::string& route, Interceptor interceptor);

    /// Holds each request up until `clear`, after which it is answered as usual.
    Interceptor stall();

    /// Returns once a request is held up, or the faults are cleared.
    void wait_for_stall();

    void clear();

    /// Says whether the request is answered.
    bool apply(std::string_view route, const Request& request, Response& response);

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Interceptor> interceptors_;
    int clearings_ = 0;
    int stalled_ = 0;
};

} // namespace ostrel::standin
