# Sources are globbed per layer so that adding a file needs no build edit.
set(ZADO_SRC ${CMAKE_SOURCE_DIR}/src)

file(GLOB_RECURSE ZADO_PLATFORM_SOURCES CONFIGURE_DEPENDS ${ZADO_SRC}/platform/*.cpp)
add_library(zado_platform STATIC ${ZADO_PLATFORM_SOURCES})
target_include_directories(zado_platform PUBLIC ${ZADO_SRC})
target_link_libraries(zado_platform PUBLIC
    PkgConfig::SDL2 PkgConfig::CAIRO
    PkgConfig::PANGOCAIRO pugixml::static PkgConfig::SQLITE3 PkgConfig::CURL
    PkgConfig::LIBSECRET PkgConfig::SPEEX PkgConfig::LIBZIP nlohmann_json::nlohmann_json
    Threads::Threads ${CMAKE_DL_LIBS})
# The mixer and SDL_image are loaded when the first sound plays and the first JPEG decodes
# (platform/sound/MixerLibrary, platform/picture/Picture): only their headers are used here.
target_include_directories(zado_platform PRIVATE
    $<TARGET_PROPERTY:PkgConfig::SDL2_MIXER,INTERFACE_INCLUDE_DIRECTORIES>
    $<TARGET_PROPERTY:PkgConfig::SDL2_IMAGE,INTERFACE_INCLUDE_DIRECTORIES>)

# The art is found wherever the client was built or installed: in the source tree it was
# configured from, or under the prefix an installed client runs from. Only the locator sees these
# paths, so another source folder recompiles one file.
include(GNUInstallDirs)
set(ZADO_INSTALLED_ASSETS ${CMAKE_INSTALL_DATADIR}/zado/assets)
file(RELATIVE_PATH ZADO_ASSETS_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
    ${CMAKE_INSTALL_FULL_DATADIR}/zado/assets)
# The sounds are made by the build (tools/soundgen) into the build tree, and installed beside the
# art.
set(ZADO_SOUNDS_DIR ${CMAKE_BINARY_DIR}/sounds)
set(ZADO_INSTALLED_SOUNDS ${CMAKE_INSTALL_DATADIR}/zado/sounds)
file(RELATIVE_PATH ZADO_SOUNDS_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
    ${CMAKE_INSTALL_FULL_DATADIR}/zado/sounds)
set_property(SOURCE ${ZADO_SRC}/platform/art/AssetsLocator.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS ZADO_BUILT_IN_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets"
    ZADO_INSTALLED_ASSETS_FROM_BIN="${ZADO_ASSETS_FROM_BIN}"
    ZADO_BUILT_IN_SOUNDS_DIR="${ZADO_SOUNDS_DIR}" ZADO_INSTALLED_SOUNDS_FROM_BIN="${ZADO_SOUNDS_FROM_BIN}")

set(ZADO_MODEL_DIRS zado/util zado/entity zado/socketdata zado/web)
set(ZADO_MODEL_SOURCES)
foreach(dir ${ZADO_MODEL_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ZADO_SRC}/${dir}/*.cpp)
    list(APPEND ZADO_MODEL_SOURCES ${found})
endforeach()
add_library(zado_model STATIC ${ZADO_MODEL_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
target_link_libraries(zado_model PUBLIC zado_platform)

# The banned-word list is data built into the client: its bytes become an initializer list.
set(ZADO_BANNED_WORDS ${CMAKE_SOURCE_DIR}/data/banned_words.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZADO_BANNED_WORDS})
file(READ ${ZADO_BANNED_WORDS} banned_words_hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," banned_words_hex "${banned_words_hex}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/zado/util/BannedWordsData.inc
    CONTENT "${banned_words_hex}\n" @ONLY)
target_include_directories(zado_model PRIVATE ${CMAKE_BINARY_DIR}/generated)

file(GLOB_RECURSE ZADO_GAME_SOURCES CONFIGURE_DEPENDS ${ZADO_SRC}/*.cpp)
list(FILTER ZADO_GAME_SOURCES EXCLUDE REGEX "^${ZADO_SRC}/(platform|app)/")
foreach(dir ${ZADO_MODEL_DIRS})
    list(FILTER ZADO_GAME_SOURCES EXCLUDE REGEX "^${ZADO_SRC}/${dir}/")
endforeach()
add_library(zado_game STATIC ${ZADO_GAME_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
target_link_libraries(zado_game PUBLIC zado_model)

file(GLOB ZADO_APP_SOURCES CONFIGURE_DEPENDS ${ZADO_SRC}/app/zado/*.cpp)
add_executable(zado ${ZADO_APP_SOURCES})
target_link_libraries(zado PRIVATE zado_game)
install(TARGETS zado RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${ZADO_INSTALLED_ASSETS})
