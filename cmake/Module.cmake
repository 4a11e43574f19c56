# Gives a target of our own the project's warnings.
function(ostrel_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /WX /permissive- /utf-8 /Zc:preprocessor)
  else()
    target_compile_options(${target} PRIVATE
      -Wall -Wextra -Wpedantic -Wconversion -Wshadow -Wnon-virtual-dtor -Werror
      -Wno-missing-field-initializers)
  endif()
endfunction()

# ostrel_module(<folder> [FOLDERS <subfolder>...] [USES <module>...] [LIBRARIES <library>...])
#
# Makes a folder of src/ the library ostrel_<folder>. A module can use only modules declared before
# it, and its files can include only its own headers and those of the modules it names.
function(ostrel_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;LIBRARIES")
  string(REPLACE "/" "_" target "ostrel_${name}")

  list(TRANSFORM arg_FOLDERS PREPEND "${name}/")
  set(folders ${name} ${arg_FOLDERS})
  set(sources)
  foreach(folder IN LISTS folders)
    file(GLOB found CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
    list(APPEND sources ${found})
  endforeach()

  add_library(${target} STATIC ${sources})
  set_target_properties(${target} PROPERTIES OSTREL_FOLDERS "${folders}" LINKER_LANGUAGE CXX)
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${arg_LIBRARIES})
  ostrel_warnings(${target})
  set_property(GLOBAL APPEND PROPERTY OSTREL_MODULES ${target})

  set(visible ${folders})
  foreach(module IN LISTS arg_USES)
    string(REPLACE "/" "_" used "ostrel_${module}")
    if(NOT TARGET ${used})
      message(FATAL_ERROR "${name} cannot use ${module}, which is not below it")
    endif()
    target_link_libraries(${target} PUBLIC ${used})
    get_target_property(used_folders ${used} OSTREL_FOLDERS)
    list(APPEND visible ${used_folders})
  endforeach()

  set(check "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake")
  add_custom_command(
    OUTPUT ${target}.checked
    COMMAND "${CMAKE_COMMAND}" "-DSOURCES=${sources}" "-DVISIBLE=${visible}" -P "${check}"
    COMMAND "${CMAKE_COMMAND}" -E touch ${target}.checked
    DEPENDS ${sources} "${check}"
    COMMENT "Checking the includes of ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE ${target}.checked)
endfunction()
