include(CMakeFindDependencyMacro)
find_dependency(Boost 1.81 CONFIG COMPONENTS json)
find_dependency(fmt)
find_dependency(yaml-cpp)
find_dependency(pugixml)

include(${CMAKE_CURRENT_LIST_DIR}/gamelayerTargets.cmake)
