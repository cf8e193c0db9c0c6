find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
# Loaded by the game when it opens the sound device; only tests link it.
pkg_check_modules(SDL_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
# Orders right-to-left text, and tells a character's script, for the fonts.
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET fribidi harfbuzz)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# Unicode categories, for the names that the game shows; NFKC and case folding, for the local service's user names.
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)
