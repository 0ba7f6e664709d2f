# How our own targets are declared. A target takes every source file below the folders it names.

# The standard headers that nearly every file needs, compiled once for all targets.
# They can only be shared by files that are compiled with the same definitions as SDL asks for.
add_compile_options(${SDL_CFLAGS_OTHER})
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
  <span> <string> <string_view> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

function(ember_sources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;FILES;USES")
  list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
  if(arg_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${arg_FOLDERS})
  endif()
  target_sources(${target} PRIVATE ${found} ${arg_FILES} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC fmt::fmt ${arg_USES})
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# ember_library(name FOLDERS folder... [FILES file...] [USES library...])
function(ember_library name)
  add_library(${name} STATIC)
  ember_sources(${name} ${ARGN})
endfunction()

# ember_program(name [FOLDERS folder...] [FILES file...] [USES library...])
function(ember_program name)
  add_executable(${name})
  ember_sources(${name} ${ARGN})
endfunction()
