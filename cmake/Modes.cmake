# How a mode's folder becomes targets, and how the tables of modes are written.

# gamelayer_table(<result> NAME <file> HEADER <header> SCOPE <namespace> TYPE <type> FUNCTION <name> ENTRY <name>
#                 MODES <namespace>...)
# Writes a source file that defines `std::vector<TYPE> SCOPE::FUNCTION()` from each mode's `TYPE ENTRY()`.
function(gamelayer_table result)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;HEADER;SCOPE;TYPE;FUNCTION;ENTRY" "MODES")
    foreach(mode IN LISTS arg_MODES)
        string(APPEND declarations "namespace ${mode} { ${arg_TYPE} ${arg_ENTRY}(); }\n")
        string(APPEND entries "${mode}::${arg_ENTRY}(), ")
    endforeach()
    set(file ${PROJECT_BINARY_DIR}/generated/${arg_NAME}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT [[
// Written by the build from src/Game/CMakeLists.txt.
#include "@arg_HEADER@"

namespace gamelayer {
@declarations@}

std::vector<gamelayer::@arg_TYPE@> @arg_SCOPE@::@arg_FUNCTION@() { return {@entries@}; }
]] @ONLY)
    set(${result} ${file} PARENT_SCOPE)
endfunction()

# Makes the library gamelayer::<name>, whose `playtest::scenarios()` and `playtest::pluginEntries()` hold these modes.
function(gamelayer_scenarios name)
    gamelayer_table(table NAME ${name} HEADER playtest/Scenario.h SCOPE gamelayer::playtest TYPE playtest::Scenario
        FUNCTION scenarios ENTRY scenario MODES ${ARGN})
    foreach(mode IN LISTS ARGN)
        if(TARGET gamelayer::${mode}_client)
            list(APPEND withClient ${mode})
        endif()
    endforeach()
    gamelayer_table(plugins NAME ${name}_plugins HEADER playtest/Scenario.h SCOPE gamelayer::playtest
        TYPE client::PluginEntry FUNCTION pluginEntries ENTRY clientPlugin MODES ${withClient})
    list(TRANSFORM ARGN REPLACE ".+" "gamelayer::\\0_playtest" OUTPUT_VARIABLE uses)
    gamelayer_library(${name} SOURCES ${table} ${plugins} USES ${uses})
endfunction()

# gamelayer_mode(<namespace> [FOLDER <folder>] [PLAYS_WITH <namespace>...])
# PLAYS_WITH names modes that the mode's tests play too, for players who go from one to the other; they must come
# first in the table of modes.
# The folder, named like the namespace unless it is given, holds:
#   server/    defines `server::ModeEntry serverMode()`; a mode without it is only played, and never shipped
#   playtest/  defines `playtest::Scenario scenario()`
#   map/, tests/
#   base/      optional: what both sides share
#   client/    optional: defines `client::PluginEntry clientPlugin()`; the mode's tests may then use clients
function(gamelayer_mode mode)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "PLAYS_WITH")
    if(NOT arg_FOLDER)
        set(arg_FOLDER ${mode})
    endif()
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${arg_FOLDER})

    set(shared)
    gamelayer_sources(sharedSources ${folder}/base)
    if(sharedSources)
        gamelayer_library(${mode}_base FOLDERS ${folder}/base USES gamelayer::host)
        set(shared gamelayer::${mode}_base)
    endif()

    set(server)
    if(IS_DIRECTORY ${folder}/server)
        gamelayer_library(${mode}_server FOLDERS ${folder}/server USES gamelayer::game_common ${shared})
        set_property(GLOBAL APPEND PROPERTY GAMELAYER_SERVER_MODES ${mode})
        set(server gamelayer::${mode}_server)
    endif()

    set(plugin)
    set(clientRig)
    if(IS_DIRECTORY ${folder}/client)
        gamelayer_library(${mode}_client FOLDERS ${folder}/client USES gamelayer::game_common_client ${shared})
        set_property(GLOBAL APPEND PROPERTY GAMELAYER_CLIENT_MODES ${mode})
        set(plugin gamelayer::${mode}_client)
        set(clientRig gamelayer::client_rig)
    endif()

    gamelayer_library(${mode}_playtest FOLDERS ${folder}/playtest
        USES ${server} ${plugin} gamelayer::game_common_playtest)
    set_property(GLOBAL APPEND PROPERTY GAMELAYER_PLAYED_MODES ${mode})
    if(GAMELAYER_TESTS)
        # A mode's tests link that mode alone, and those it is played with, so that they are rebuilt for nobody else's
        # change.
        gamelayer_scenarios(${mode}_scenarios ${mode} ${arg_PLAYS_WITH})
        gamelayer_tests(${mode} FOLDERS ${folder}/tests USES gamelayer::${mode}_scenarios ${clientRig})
    endif()
endfunction()
