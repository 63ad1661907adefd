# Every library comes from a Debian package listed in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
foreach(package fmt glm nlohmann_json pugixml spdlog CLI11 GTest benchmark)
    find_package(${package} CONFIG REQUIRED)
endforeach()

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer fontconfig)
pkg_check_modules(Secret REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Server REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)

# A library's feature macros would contradict those that the precompiled header was built with.
set_target_properties(PkgConfig::Media PkgConfig::Secret PROPERTIES INTERFACE_COMPILE_OPTIONS "")
