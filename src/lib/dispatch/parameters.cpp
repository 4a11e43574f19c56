#include "lib/dispatch/parameters.h"

#include <nlohmann/json.hpp>

namespace ostrel {

Result<const Json*> Invocation::find(std::string_view key, bool is_optional) const {
    if (payload == nullptr) {
        return fail("command {} expected a value for key {} but the IPC call used a bytes payload",
                    command, key);
    }
    if (const auto found = payload->find(key); found != payload->end()) {
        return &*found;
    }
    if (!is_optional) {
        return fail("command {} missing required key {}", command, key);
    }
    return nullptr;
}

} // namespace ostrel
