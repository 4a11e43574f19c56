# Writes FILE into the C++ source OUTPUT as `const std::string_view ostrel::<SYMBOL>`.
cmake_minimum_required(VERSION 3.25)

file(READ "${FILE}" hex HEX)
string(REGEX REPLACE "(..)" "'\\\\x\\1'," bytes "${hex}")
file(WRITE "${OUTPUT}" "#include <string_view>

namespace ostrel {

constexpr char kBytes[] = {${bytes}};
extern constinit const std::string_view ${SYMBOL}{kBytes, sizeof kBytes};

} // namespace ostrel
")
