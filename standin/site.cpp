#include "standin/site.h"

#include <limits>
#include <stdexcept>

#include "base/crypto.h"

namespace ostrel::standin {
namespace {

/// The library's default would let a second server share the port.
void reuse_address(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&yes), sizeof yes);
}

} // namespace

Site::Site(int port, Faults& faults) : faults_(faults) {
    server_.set_socket_options(reuse_address);
    server_.set_tcp_nodelay(true);
    server_.set_keep_alive_max_count(std::numeric_limits<std::size_t>::max());
    server_.set_keep_alive_timeout(1); // stopping waits for an idle connection this long
    const auto handler = [this](const Request& request, Response& response) {
        answer(request, response);
    };
    server_.Get(".*", handler).Post(".*", handler);

    const int bound = port == 0 ? server_.bind_to_any_port(kHost)
                                : (server_.bind_to_port(kHost, port) ? port : -1);
    if (bound < 0) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", kHost, port));
    }
    origin_ = fmt::format("http://{}:{}", kHost, bound);
    listener_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) { // until then, it would miss a stop
        std::this_thread::yield();
    }
}

Site::~Site() {
    faults_.clear();
    server_.stop();
    listener_.join();
}

void Site::on(const std::string& method, const std::string& route, Handler handler) {
    (*routes_.lock())[method + ' ' + route] = std::move(handler);
}

void Site::serve(const std::string& route, std::string bytes, std::string type) {
    on("GET", route,
       [bytes = std::move(bytes), type = std::move(type)](
           const Request& /*request*/, Response& response) { response.set_content(bytes, type); });
}

void Site::share_with(std::string origin) {
    sharing_.lock()->insert(std::move(origin));
}

void Site::answer(const Request& request, Response& response) {
    if (const std::string origin = request.get_header_value("Origin");
        sharing_.lock()->contains(origin)) {
        response.set_header("Access-Control-Allow-Origin", origin);
        response.set_header("Access-Control-Allow-Credentials", "true");
    }
    const std::string route = request.has_param("s") ? request.get_param_value("s") : request.path;
    if (faults_.apply(route, request, response)) {
        return;
    }
    if (const Handler handler = (*routes_.lock())[request.method + ' ' + route]) {
        handler(request, response);
    } else {
        response.status = 404;
    }
}

void require(bool condition, const char* message) {
    if (!condition) {
        throw std::invalid_argument(message);
    }
}

std::string new_token() {
    return to_hex(random_bytes(16).value());
}

} // namespace ostrel::standin
