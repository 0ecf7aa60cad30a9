include(GoogleTest)
set(ZADO_TESTS ${CMAKE_SOURCE_DIR}/tests)
# Process-long caches of system libraries that the leak checker must not count as our leaks.
set(ZADO_LEAK_SUPPRESSIONS "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp")

# Each test binary links only its own layer's library, so a test that reaches into a higher
# layer fails to link instead of hiding an upward dependency.
function(zado_test_binary name layer)
    set(sources ${ARGN})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    # SDL_image writes the tests' crafted JPEGs; the client itself loads it only to decode one.
    target_link_libraries(${name} PRIVATE ${layer} PkgConfig::SDL2_IMAGE GTest::gmock
        GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE ZADO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        ZADO_BINARY_DIR="${CMAKE_BINARY_DIR}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120
        ENVIRONMENT "${ZADO_LEAK_SUPPRESSIONS}")
endfunction()

file(GLOB_RECURSE PLATFORM_TEST_SOURCES CONFIGURE_DEPENDS ${ZADO_TESTS}/platform/*.cpp)
zado_test_binary(platform_tests zado_platform ${PLATFORM_TEST_SOURCES})

set(MODEL_TEST_SOURCES)
foreach(dir ${ZADO_MODEL_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ZADO_TESTS}/${dir}/*.cpp)
    list(APPEND MODEL_TEST_SOURCES ${found})
endforeach()
zado_test_binary(model_tests zado_model ${MODEL_TEST_SOURCES})

file(GLOB_RECURSE GAME_TEST_SOURCES CONFIGURE_DEPENDS ${ZADO_TESTS}/*.cpp)
list(FILTER GAME_TEST_SOURCES EXCLUDE REGEX "^${ZADO_TESTS}/(platform|e2e|support|loader)/")
foreach(dir ${ZADO_MODEL_DIRS})
    list(FILTER GAME_TEST_SOURCES EXCLUDE REGEX "^${ZADO_TESTS}/${dir}/")
endforeach()
zado_test_binary(game_tests zado_game ${GAME_TEST_SOURCES})

file(GLOB_RECURSE LOADER_TEST_SOURCES CONFIGURE_DEPENDS ${ZADO_TESTS}/loader/*.cpp)
list(FILTER LOADER_TEST_SOURCES EXCLUDE REGEX "^${ZADO_TESTS}/loader/modules/")
zado_test_binary(loader_tests zado_loader ${LOADER_TEST_SOURCES})
# The small modules the loader's tests load: one of the launcher's ABI, one of another.
foreach(module zado_test_module:0 zado_test_module_other_abi:1)
    string(REPLACE ":" ";" parts ${module})
    list(GET parts 0 name)
    list(GET parts 1 abi)
    add_library(${name} MODULE ${ZADO_TESTS}/loader/modules/TestModule.cpp)
    target_link_libraries(${name} PRIVATE zado_shared)
    target_compile_definitions(${name} PRIVATE TEST_MODULE_OTHER_ABI=${abi})
    string(TOUPPER ${name} variable)
    target_compile_definitions(loader_tests PRIVATE ${variable}="$<TARGET_FILE:${name}>")
    add_dependencies(loader_tests ${name})
endforeach()

file(GLOB ZADO_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(source ${ZADO_BENCH_SOURCES})
    get_filename_component(stem ${source} NAME_WE)
    add_executable(bench_${stem} ${source})
    target_link_libraries(bench_${stem} PRIVATE zado_game benchmark::benchmark)
    target_compile_definitions(bench_${stem} PRIVATE ZADO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        ZADO_BINARY_DIR="${CMAKE_BINARY_DIR}")
endforeach()

# Where the build writes our own content-server art (tools/contentgen) for the test server.
set(ZADO_CONTENT_DIR ${CMAKE_BINARY_DIR}/content)
foreach(extra tests/support tests/e2e tools/testserver tools/animpack tools/modpack tools/contentgen fuzz)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${extra}/CMakeLists.txt)
        add_subdirectory(${extra})
    endif()
endforeach()

# The client binary itself: its driver on standard input, and its window on a virtual display.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(script driver_binary window_xvfb)
    add_test(NAME app_${script}
        COMMAND ${Python3_EXECUTABLE} ${ZADO_TESTS}/platform/app/${script}_test.py $<TARGET_FILE:zado>)
    set_tests_properties(app_${script} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120
        ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1;${ZADO_LEAK_SUPPRESSIONS}")
endforeach()

# The client finds its art where it was installed, and refuses to start without it.
add_test(NAME app_assets_lookup
    COMMAND ${Python3_EXECUTABLE} ${ZADO_TESTS}/app/zado/assets_lookup_test.py ${CMAKE_COMMAND}
        ${CMAKE_BINARY_DIR} $<TARGET_FILE:zado>)
set_tests_properties(app_assets_lookup PROPERTIES TIMEOUT 120
    ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1;${ZADO_LEAK_SUPPRESSIONS}")

# The layer check of scripts/test, run over source trees its test writes.
add_test(NAME scripts_check_layers
    COMMAND ${Python3_EXECUTABLE} ${ZADO_TESTS}/scripts/check_layers_test.py)
set_tests_properties(scripts_check_layers PROPERTIES TIMEOUT 60
    ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)

# The pet benchmark draws the pets the build generates.
if(TARGET bench_pet)
    add_dependencies(bench_pet zado_content)
    target_compile_definitions(bench_pet PRIVATE ZADO_CONTENT_DIR="${ZADO_CONTENT_DIR}")
endif()
