# Gives the program its version resource, manifest and icon group. On other systems they are
# compiled all the same, so that they keep working, but not linked.
function(ostrel_add_windows_resources target)
  set(manifest "${PROJECT_SOURCE_DIR}/src/shell/main/ostrel.manifest")
  set(script "${PROJECT_BINARY_DIR}/ostrel.rc")
  configure_file("${PROJECT_SOURCE_DIR}/src/shell/main/ostrel.rc.in" "${script}" @ONLY)

  if(WIN32)
    target_sources(${target} PRIVATE "${script}")
    target_link_options(${target} PRIVATE $<$<CXX_COMPILER_ID:MSVC>:/MANIFEST:NO>)
    return()
  endif()

  find_program(WINDRES x86_64-w64-mingw32-windres REQUIRED)
  add_custom_command(
    OUTPUT "${script}.o"
    COMMAND "${WINDRES}" --preprocessor=cpp "${script}" "${script}.o"
    DEPENDS "${script}" "${manifest}" "${OSTREL_ICON_DIR}/icon.ico"
    COMMENT "Compiling the Windows resources"
    VERBATIM)
  add_custom_target(${target}_windows_resources ALL DEPENDS "${script}.o")
  add_dependencies(${target}_windows_resources ostrel_page)
endfunction()
