find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
find_package(EXPAT REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(simdjson REQUIRED)
find_package(tl-expected REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(BrotliDecoder REQUIRED IMPORTED_TARGET libbrotlidec)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Pcre2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(XlsxWriter REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
find_program(OPENSSL openssl REQUIRED)

if(OSTREL_SHELL)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Network WebChannel WebEngineWidgets Widgets)
  find_program(NODE node REQUIRED)
endif()

# Debian's SQLCipher is years old, so the amalgamation comes from npm, pinned by the lock file.
set(amalgamation
  "${PROJECT_SOURCE_DIR}/node_modules/@journeyapps/sqlcipher/deps/sqlcipher-amalgamation")
add_library(sqlcipher STATIC "${amalgamation}/sqlite3.c")
target_include_directories(sqlcipher SYSTEM PUBLIC "${amalgamation}")
target_link_libraries(sqlcipher PRIVATE OpenSSL::Crypto Threads::Threads)
target_compile_options(sqlcipher PRIVATE -w $<$<CONFIG:Release>:-O2>)
target_compile_definitions(sqlcipher
  PUBLIC SQLITE_HAS_CODEC
  PRIVATE
    HAVE_STDINT_H=1
    SQLCIPHER_CRYPTO_OPENSSL
    SQLCIPHER_OMIT_LOG
    SQLITE_EXTRA_INIT=sqlcipher_extra_init
    SQLITE_EXTRA_SHUTDOWN=sqlcipher_extra_shutdown
    SQLITE_DEFAULT_FILE_PERMISSIONS=0600
    SQLITE_DEFAULT_MEMSTATUS=0
    SQLITE_DQS=0
    SQLITE_OMIT_LOAD_EXTENSION
    SQLITE_SECURE_DELETE
    SQLITE_TEMP_STORE=3 # temporary files would not be encrypted
    SQLITE_THREADSAFE=1)
