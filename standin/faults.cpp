#include "standin/faults.h"

#include <atomic>
#include <memory>

namespace ostrel::standin {

Interceptor answer_with(int status, std::string body) {
    return [status, body = std::move(body)](const Request& /*request*/, Response& response) {
        response.status = status;
        response.set_content(body, "application/json");
        return true;
    };
}

Interceptor cut_off() {
    return [](const Request& /*request*/, Response& response) {
        const auto begin = [](std::size_t /*at*/, std::size_t /*size*/, httplib::DataSink& sink) {
            sink.write("{", 1);
            return false;
        };
        response.set_content_provider(1000, "application/json", begin);
        return true;
    };
}

Interceptor after(int passing, Interceptor then) {
    return [left = std::make_shared<std::atomic<int>>(passing), then = std::move(then)](
               const Request& request, Response& response) {
        return (*left)-- <= 0 && then(request, response);
    };
}

void Faults::intercept(const std::string& route, Interceptor interceptor) {
    const std::scoped_lock lock(mutex_);
    interceptors_[route] = std::move(interceptor);
}

Interceptor Faults::stall() {
    const std::scoped_lock lock(mutex_);
    return [this, round = clearings_](const Request& /*request*/, Response& /*response*/) {
        std::unique_lock held(mutex_);
        ++stalled_;
        changed_.notify_all();
        changed_.wait(held, [&] { return clearings_ != round; });
        --stalled_;
        return false;
    };
}

void Faults::wait_for_stall() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this, round = clearings_] { return stalled_ > 0 || clearings_ != round; });
}

void Faults::clear() {
    const std::scoped_lock lock(mutex_);
    interceptors_.clear();
    ++clearings_;
    changed_.notify_all();
}

bool Faults::apply(std::string_view route, const Request& request, Response& response) {
    Interceptor found;
    {
        const std::scoped_lock lock(mutex_);
        for (const auto& [ending, interceptor] : interceptors_) {
            if (route.ends_with(ending)) {
                found = interceptor;
            }
        }
    }
    return found && found(request, response);
}

} // namespace ostrel::standin
