# How the project declares its targets. A target is made of folders: every source file below them belongs to it.

function(gamelayer_precompiled_headers name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/generated/empty.cpp)
    target_link_libraries(${name} PRIVATE Boost::json fmt::fmt)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <deque> <filesystem> <functional> <map> <memory> <optional> <set> <span>
        <string> <unordered_map> <variant> <vector> <boost/json/value.hpp> <fmt/core.h> ${ARGN})
endfunction()

gamelayer_precompiled_headers(gamelayer_pch)
if(GAMELAYER_TESTS)
    gamelayer_precompiled_headers(gamelayer_test_pch <gtest/gtest.h> <gmock/gmock.h>)
    target_link_libraries(gamelayer_test_pch PRIVATE GTest::gmock)
endif()

# Compiles a target's sources in batches, one translation unit for up to CMAKE_UNITY_BUILD_BATCH_SIZE files (eight
# unless it is set): most of a file's time goes to the headers and the inline code that every file of a target shares.
# A mode's libraries are thus one batch each. Two files of one target may therefore not define the same name in their
# anonymous namespaces.
function(gamelayer_unity target)
    if(GAMELAYER_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
    endif()
endfunction()

function(gamelayer_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# gamelayer_library(<name> FOLDERS <folder>... [SOURCES <file>...] [USES <target>...])
# Makes the static library gamelayer::<name>.
function(gamelayer_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;SOURCES;USES")
    if(arg_FOLDERS)
        gamelayer_sources(sources ${arg_FOLDERS})
    endif()
    add_library(gamelayer_${name} STATIC ${sources} ${arg_SOURCES})
    add_library(gamelayer::${name} ALIAS gamelayer_${name})
    target_link_libraries(gamelayer_${name} PUBLIC ${arg_USES})
    target_precompile_headers(gamelayer_${name} REUSE_FROM gamelayer_pch)
    gamelayer_unity(gamelayer_${name})
endfunction()

# gamelayer_tests(<name> FOLDERS <folder>... USES <target>...)
# Makes the program <name>_tests and tells CTest of its cases.
function(gamelayer_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES")
    gamelayer_sources(sources ${arg_FOLDERS})
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${arg_USES} GTest::gmock_main)
    target_precompile_headers(${name}_tests REUSE_FROM gamelayer_test_pch)
    gamelayer_unity(${name}_tests)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES)
endfunction()
