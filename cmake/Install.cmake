# The package for find_package(gamelayer): the frameworks and the modes, without the stand-in and the playtest.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Whatever the two tables of modes need, and nothing else.
set(shipped)
set(pending gamelayer::server_modes gamelayer::client_plugins)
while(pending)
    list(POP_FRONT pending library)
    string(REPLACE gamelayer:: "" name ${library})
    if(TARGET gamelayer_${name} AND NOT gamelayer_${name} IN_LIST shipped)
        list(APPEND shipped gamelayer_${name})
        set_target_properties(gamelayer_${name} PROPERTIES EXPORT_NAME ${name})
        get_target_property(uses ${library} LINK_LIBRARIES)
        list(APPEND pending ${uses})
    endif()
endwhile()

set(headers ${CMAKE_INSTALL_INCLUDEDIR}/gamelayer)
set(package ${CMAKE_INSTALL_LIBDIR}/cmake/gamelayer)

install(TARGETS ${shipped} EXPORT gamelayer INCLUDES DESTINATION ${headers})
install(TARGETS CompileConfig)
install(DIRECTORY src/engine_base src/host src/engine_server src/engine_client DESTINATION ${headers}
    FILES_MATCHING PATTERN *.h)
install(DIRECTORY src/Game/common DESTINATION ${headers}/Game
    FILES_MATCHING PATTERN *.h PATTERN playtest EXCLUDE PATTERN tests EXCLUDE)
install(FILES src/Game/ServerModes.h src/Game/ClientPlugins.h DESTINATION ${headers}/Game)

install(EXPORT gamelayer NAMESPACE gamelayer:: FILE gamelayerTargets.cmake DESTINATION ${package})
write_basic_package_version_file(gamelayerConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES cmake/gamelayerConfig.cmake ${PROJECT_BINARY_DIR}/gamelayerConfigVersion.cmake DESTINATION ${package})
