# The target `ostrel_page` draws the icons and builds web/ into OSTREL_PAGE_DIR.
set(OSTREL_PAGE_DIR "${PROJECT_BINARY_DIR}/dist")
set(OSTREL_ICON_DIR "${PROJECT_BINARY_DIR}/icons")
set(public_dir "${PROJECT_BINARY_DIR}/public")

add_custom_command(
  OUTPUT "${OSTREL_ICON_DIR}/icon.ico"
  COMMAND "${NODE}" --import tsx icons/render.ts "${public_dir}" "${OSTREL_ICON_DIR}"
  DEPENDS icons/icon.svg icons/render.ts
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  COMMENT "Drawing the icons"
  VERBATIM)

file(GLOB_RECURSE page_sources CONFIGURE_DEPENDS web/*)
add_custom_command(
  OUTPUT "${OSTREL_PAGE_DIR}/index.html"
  COMMAND "${CMAKE_COMMAND}" -E env "OSTREL_BUILD_DIR=${PROJECT_BINARY_DIR}"
          "${NODE}" node_modules/vite/bin/vite.js build --logLevel warn
  DEPENDS ${page_sources} vite.config.ts package-lock.json "${OSTREL_ICON_DIR}/icon.ico"
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  COMMENT "Building the page"
  VERBATIM)

add_custom_target(ostrel_page DEPENDS "${OSTREL_PAGE_DIR}/index.html")
