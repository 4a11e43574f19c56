# The values that differ between deployments. The defaults point at the stand-in servers, which
# listen on 127.0.0.2 because an address on 127.0.0.1 never counts as the portal.
set(OSTREL_SERVICE_ROOT "http://127.0.0.2:47800" CACHE STRING "Scheme and host of the service")
set(OSTREL_APP_SECRET "" CACHE STRING "Signs service requests; empty takes the stand-in's secret")
set(OSTREL_RULE_PACK_KEY "" CACHE STRING "Checks rule packs (base64); empty takes the stand-in's key")
set(OSTREL_UPDATE_PLATFORM "win10" CACHE STRING "Picks this build's installer from the manifest")
set(OSTREL_ACCOUNT_ORIGIN "http://127.0.0.2:47801" CACHE STRING "The portal's account origin")
set(OSTREL_AGENT_ORIGIN "http://127.0.0.2:47802" CACHE STRING "The portal's agent origin")
set(OSTREL_SALES_ORIGIN "http://127.0.0.2:47803" CACHE STRING "The portal's sales origin")
set(OSTREL_LOGIN_ORIGIN "http://127.0.0.2:47804" CACHE STRING "The portal's login origin")
set(OSTREL_PORTAL_DOMAIN "127.0.0.2" CACHE STRING "The host or parent domain of all four origins")

if(NOT OSTREL_APP_SECRET)
  set(secret_file "${PROJECT_BINARY_DIR}/standin-secret")
  if(NOT EXISTS "${secret_file}")
    string(RANDOM LENGTH 25 ALPHABET "abcdefghijklmnopqrstuvwxyz0123456789" random)
    file(WRITE "${secret_file}" "standin-${random}")
  endif()
  file(READ "${secret_file}" OSTREL_APP_SECRET)
endif()

set(OSTREL_STANDIN_KEY_FILE "${PROJECT_BINARY_DIR}/standin-rule-pack-key.pem")
if(NOT EXISTS "${OSTREL_STANDIN_KEY_FILE}")
  execute_process(COMMAND "${OPENSSL}" genpkey -algorithm ed25519 -out "${OSTREL_STANDIN_KEY_FILE}"
    COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT OSTREL_RULE_PACK_KEY)
  execute_process(COMMAND "${OPENSSL}" pkey -pubout -in "${OSTREL_STANDIN_KEY_FILE}"
    OUTPUT_VARIABLE public_pem COMMAND_ERROR_IS_FATAL ANY)
  # The key follows a header of 12 bytes, which is 16 characters.
  string(REGEX MATCH "\n([^\n]+)" line "${public_pem}")
  string(SUBSTRING "${CMAKE_MATCH_1}" 16 44 OSTREL_RULE_PACK_KEY)
endif()
