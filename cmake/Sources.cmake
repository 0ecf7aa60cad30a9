# Sources are globbed per layer so that adding a file needs no build edit.
#
# The layers are shared libraries: the game module (zado_game) is one that the stand-alone client
# links and the launcher loads from a signed container, and everything the two share (the
# platform, the models, the holders of the common settings and the GPU root) lives in the
# libraries below it, so each exists once in the process whichever of the two started it.
set(ZADO_SRC ${CMAKE_SOURCE_DIR}/src)
include(GNUInstallDirs)
set(CMAKE_INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")

file(GLOB_RECURSE ZADO_PLATFORM_SOURCES CONFIGURE_DEPENDS ${ZADO_SRC}/platform/*.cpp)
add_library(zado_platform SHARED ${ZADO_PLATFORM_SOURCES})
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

# A shared library of the sources under the given folders of src, linked to the one below it.
function(zado_layer_library name below)
    set(sources)
    foreach(dir ${ARGN})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ZADO_SRC}/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    add_library(${name} SHARED ${sources} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    target_link_libraries(${name} PUBLIC ${below})
endfunction()

set(ZADO_MODEL_DIRS zado/util zado/entity zado/socketdata zado/web)
zado_layer_library(zado_model zado_platform ${ZADO_MODEL_DIRS})

# The banned-word list is data built into the client: its bytes become an initializer list.
set(ZADO_BANNED_WORDS ${CMAKE_SOURCE_DIR}/data/banned_words.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZADO_BANNED_WORDS})
file(READ ${ZADO_BANNED_WORDS} banned_words_hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," banned_words_hex "${banned_words_hex}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/zado/util/BannedWordsData.inc
    CONTENT "${banned_words_hex}\n" @ONLY)
target_include_directories(zado_model PRIVATE ${CMAKE_BINARY_DIR}/generated)

# The holders the launcher and the game module share: the common settings and the GPU root.
set(ZADO_SHARED_DIRS common/util common/ui)
zado_layer_library(zado_shared zado_model ${ZADO_SHARED_DIRS})

# The game module: every game folder but the launcher's own.
set(ZADO_NOT_GAME_DIRS platform app loader ${ZADO_MODEL_DIRS} ${ZADO_SHARED_DIRS})
file(GLOB_RECURSE ZADO_GAME_SOURCES CONFIGURE_DEPENDS ${ZADO_SRC}/*.cpp)
foreach(dir ${ZADO_NOT_GAME_DIRS})
    list(FILTER ZADO_GAME_SOURCES EXCLUDE REGEX "^${ZADO_SRC}/${dir}/")
endforeach()
add_library(zado_game SHARED ${ZADO_GAME_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
target_link_libraries(zado_game PUBLIC zado_shared)

file(GLOB ZADO_APP_SOURCES CONFIGURE_DEPENDS ${ZADO_SRC}/app/zado/*.cpp)
add_executable(zado ${ZADO_APP_SOURCES})
target_link_libraries(zado PRIVATE zado_game)
# The launcher's own code, never part of the game module, and its executable.
file(GLOB_RECURSE ZADO_LOADER_SOURCES CONFIGURE_DEPENDS ${ZADO_SRC}/loader/*.cpp)
add_library(zado_loader STATIC ${ZADO_LOADER_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
target_link_libraries(zado_loader PUBLIC zado_shared PkgConfig::SODIUM PkgConfig::LIBCRYPTO)
file(GLOB ZADO_LAUNCHER_SOURCES CONFIGURE_DEPENDS ${ZADO_SRC}/app/launcher/*.cpp)
# The build's throw-away publisher key pair (made by tools/modpack), the module as it is shipped
# (its debug information left out) and that module signed.
set(ZADO_MODULE_KEYS ${CMAKE_BINARY_DIR}/module-keys)
set(ZADO_MODULE_PAYLOAD ${CMAKE_BINARY_DIR}/module-payload/libzado_game.so)
set(ZADO_PUBLISHER_SECRET ${ZADO_MODULE_KEYS}/publisher.secret)
set(ZADO_PACKAGED_MODULE ${CMAKE_BINARY_DIR}/zado-game.zmod)
if(ZADO_LAUNCHER_SOURCES)
    add_executable(zado-launcher ${ZADO_LAUNCHER_SOURCES})
    target_link_libraries(zado-launcher PRIVATE zado_loader)
    # The holders that the launcher and the module share are inline statics of headers: the
    # launcher exports its copies so that the module it loads later binds to them, not to a
    # second set of its own (the module would never see the launcher's GPU pane).
    set_target_properties(zado-launcher PROPERTIES ENABLE_EXPORTS ON)
    install(TARGETS zado-launcher RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(TARGETS zado zado_game zado_shared zado_model zado_platform
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${ZADO_INSTALLED_ASSETS})
