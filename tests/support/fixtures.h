#pragma once

#include <string>

#include "base/files.h"
#include "support/results.h"

namespace ostrel {

/// Of a file in tests/fixtures.
inline Path fixture_path(const Path& name) {
    return FIXTURES / name;
}

inline std::string read_fixture(const Path& name) {
    return must(read_file(fixture_path(name)));
}

} // namespace ostrel
