# Embeds a file as `const std::string_view ostrel::<symbol>`.
function(ostrel_embed_text target symbol file)
  cmake_path(ABSOLUTE_PATH file)
  set(script "${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${symbol}.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" "-DFILE=${file}" "-DSYMBOL=${symbol}" "-DOUTPUT=${output}"
            -P "${script}"
    DEPENDS "${file}" "${script}"
    COMMENT "Embedding ${symbol}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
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
