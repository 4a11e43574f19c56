// What the text reader accepts, the value reader accepts alike, and it survives being written.
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "json/read.h"
#include "json/write.h"

namespace ostrel {
namespace {

struct Line {
    std::optional<double> id;
    std::string name;
};
JSON_RECORD(Line, JSON_FIELD(id), JSON_FIELD(name).required())

struct Order {
    std::int32_t id = 0;
    std::vector<Line> lines;
    std::map<std::string, bool> notes;
};
JSON_RECORD(Order, JSON_FIELD(id), JSON_FIELD(lines), JSON_FIELD(notes))

bool readers_agree(std::string_view text) {
    const Result<Json> value = json::parse(text);
    const Result<Order> from_value = value ? json::read_value<Order>(*value) : fail(value.error());
    const Result<Order> from_text = json::read_text<Order>(text);
    if (!from_text) {
        return true; // a repeated key is refused only in text
    }
    const std::string written = json::write(*from_text);
    const Result<Order> again = json::read_text<Order>(written);
    return from_value && json::write(*from_value) == written && again &&
           json::write(*again) == written;
}

} // namespace
} // namespace ostrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!ostrel::readers_agree({reinterpret_cast<const char*>(data), size})) {
        std::abort();
    }
    return 0;
}
