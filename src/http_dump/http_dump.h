#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/file.h"
#include "base/guarded.h"
#include "json/value.h"

namespace ostrel {

/// One request to the portal with its answer.
struct HttpExchange {
    std::string_view kind;
    /// Blank when the exchange concerns no single customer.
    std::string_view clientMainId;
    std::string_view tag;
    std::string_view url;
    std::string_view request;
    std::string_view response;
};

/// The optional record of the portal exchanges, in `temp/<employee>/<time>/` beside the program.
/// It serves any thread and never tells its callers of a failure: a diagnosis must not change
/// what it looks at.
class HttpDump {
public:
    HttpDump(bool enabled, const Path& program_folder);

    /// Names the employee whose folder takes the next exchanges. A blank number is ignored.
    void set_dump_emp_no(std::string_view emp_no);

    /// The name of that employee's folder.
    std::string dump_emp_no();

    /// The current employee's folder of this run, made on first need; none when dumps are off.
    std::optional<Path> ensure_dump_dir();
    std::optional<std::string> dump_dir_display();

    /// Follows a successful sign-in check, and writes its exchange once per employee.
    void start_http_dump_session(std::string_view emp_no, std::string_view url,
                                 std::string_view response);

    /// Lets the next `start_http_dump_session` write its exchange again.
    void reset_dump_dir();

    void write_http_dump(const HttpExchange& exchange);

private:
    const std::optional<Path> root_;
    Guarded<std::string> emp_no_;
    Guarded<std::string> signed_in_emp_no_;
    Guarded<std::map<std::string, Path>> folders_;
    std::atomic<std::uint64_t> exchange_count_ = 0;
    std::atomic<bool> announced_ = false;
};

/// Null for a blank body, the parsed value for JSON, else the text itself.
Json dump_body_value(std::string_view body);

/// At most 48 characters, all but ASCII letters, digits, "-" and "_" replaced by "_".
std::string sanitize_path_component(std::string_view text);

} // namespace ostrel
