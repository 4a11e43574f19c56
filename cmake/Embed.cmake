# Embeds a text file of the current source folder as `const std::string_view ostrel::<symbol>`.
function(ostrel_embed_text target symbol file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "(..)" "'\\\\x\\1'," bytes "${hex}")
  file(CONFIGURE OUTPUT ${symbol}.cpp @ONLY CONTENT [[
#include <string_view>

namespace ostrel {

constexpr char kBytes[] = {@bytes@};
extern constinit const std::string_view @symbol@{kBytes, sizeof kBytes};

} // namespace ostrel
]])
  target_sources(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/${symbol}.cpp")
endfunction()

# Embeds the page in `folder` as `ostrel::EMBEDDED_ASSETS`.
function(ostrel_embed_page target folder)
  set(script "${PROJECT_SOURCE_DIR}/cmake/embed.ts")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${target}_assets.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${NODE}" --import tsx "${script}" "${folder}" "${output}"
    DEPENDS "${script}" "${folder}/index.html"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    COMMENT "Embedding the page of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
endfunction()
