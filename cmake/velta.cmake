# The engine's HTTP client (libcurl) and JSON reader (header-only) used by the
# in-house library. Include after the engine target is defined.
find_package(CURL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
target_link_libraries(engine PRIVATE CURL::libcurl nlohmann_json::nlohmann_json)
