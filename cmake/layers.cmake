# Each folder of the layer list is a static library named after its path: engine/core is engine_core.

macro(quorbit_add_layers)
  set(QUORBIT_LAYERS ${ARGN})
  foreach(layer IN LISTS QUORBIT_LAYERS)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${layer}/CMakeLists.txt)
      add_subdirectory(${layer})
    endif()
  endforeach()
endmacro()

function(quorbit_use_defaults target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Makes the current folder a library of all its sources but main.cpp, linked to the layers before it.
#   quorbit_layer([PACKAGES pkg-config-name...] [LIBRARIES target...])
# What is named here is private to the folder.
function(quorbit_layer)
  cmake_parse_arguments(ARG "" "" "PACKAGES;LIBRARIES" ${ARGN})
  file(RELATIVE_PATH layer ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" target ${layer})

  file(GLOB_RECURSE files CONFIGURE_DEPENDS *.h *.cpp)
  foreach(other IN LISTS QUORBIT_LAYERS)
    if(other MATCHES "^${layer}/")
      list(FILTER files EXCLUDE REGEX "/${other}/")
    endif()
  endforeach()
  set(sources ${files})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(${target} STATIC ${sources})
  quorbit_use_defaults(${target})
  target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES})
  if(ARG_PACKAGES)
    pkg_check_modules(${target}_packages REQUIRED QUIET IMPORTED_TARGET ${ARG_PACKAGES})
    target_link_libraries(${target} PRIVATE PkgConfig::${target}_packages)
  endif()

  list(FIND QUORBIT_LAYERS ${layer} position)
  list(SUBLIST QUORBIT_LAYERS 0 ${position} allowed)
  if(NOT layer MATCHES "^(app|tools)")
    list(REMOVE_ITEM allowed platform/local)
  endif()
  foreach(earlier IN LISTS allowed)
    string(REPLACE "/" "_" earlier ${earlier})
    if(TARGET ${earlier})
      target_link_libraries(${target} PUBLIC ${earlier})
    endif()
  endforeach()

  set(check ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
  add_custom_command(OUTPUT includes.checked
    COMMAND ${CMAKE_COMMAND} "-DLAYERS=${QUORBIT_LAYERS}" "-DALLOWED=${allowed};${layer}" "-DFILES=${files}" -P ${check}
    COMMAND ${CMAKE_COMMAND} -E touch includes.checked
    DEPENDS ${files} ${check}
    COMMENT "Checking what ${layer} includes"
    VERBATIM)
  target_sources(${target} PRIVATE includes.checked)
endfunction()

# The program whose main.cpp lies in the current layer's folder.
function(quorbit_program name layer_target)
  add_executable(${name} main.cpp)
  quorbit_use_defaults(${name})
  target_link_libraries(${name} PRIVATE ${layer_target})
endfunction()
