find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

# What the platform layer stands on; no other layer sees these.
pkg_check_modules(HOST REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer alsa libmpg123 glesv2 glx x11 pangocairo fontconfig libcurl libcrypto libutf8proc stb)
