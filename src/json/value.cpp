#include "json/value.h"

#include <nlohmann/json.hpp>

#include "json/syntax.h"

namespace ostrel::json {

Result<Json> parse(std::string_view text) {
    std::optional<SyntaxError> refusal = screen(text, kMaxDepth);
    if (!refusal) {
        try {
            return Result<Json>(tl::in_place, Json::parse(text));
        } catch (const Json::parse_error& error) {
            refusal = describe(error, text, error.byte);
        } catch (const Json::out_of_range& error) {
            refusal = describe(error, text, text.size());
        }
    }
    return fail(with_position(refusal->reason, text, refusal->offset));
}

} // namespace ostrel::json
