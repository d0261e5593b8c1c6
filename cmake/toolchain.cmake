# How every target is compiled, and the one way to turn a folder of src/ into a library.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(HOOPLANE_SANITIZE "Build the game and its tests with ASan and UBSan" OFF)

find_package(PkgConfig REQUIRED)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror -fpch-preprocess)

# Linked by all that ships or tests the game; the asset baker goes without.
add_library(game_options INTERFACE)
target_include_directories(game_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(HOOPLANE_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  target_compile_options(game_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
  target_compile_definitions(game_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(game_options INTERFACE ${sanitizers})
endif()

# Parsing these is most of the cost of a small file, so it is done once.
set(standard_headers <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <span> <string>
                     <unordered_map> <variant> <vector>)
file(CONFIGURE OUTPUT standard_headers.cpp CONTENT "")
add_library(standard_headers OBJECT ${PROJECT_BINARY_DIR}/standard_headers.cpp)
target_link_libraries(standard_headers PRIVATE game_options)
target_precompile_headers(standard_headers PRIVATE ${standard_headers})

# hooplane_library(<name> [FOLDERS <folder>...] [LINKS <target>...] [PRIVATE_LINKS <target>...])
function(hooplane_library name)
  cmake_parse_arguments(arg "" "" "FOLDERS;LINKS;PRIVATE_LINKS" ${ARGN})
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS src/${name})
  endif()
  list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
  file(GLOB sources CONFIGURE_DEPENDS ${arg_FOLDERS})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC game_options ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
  if(arg_PRIVATE_LINKS)  # They may bring flags that the shared header was not compiled with.
    target_precompile_headers(${name} PRIVATE ${standard_headers})
  else()
    target_precompile_headers(${name} REUSE_FROM standard_headers)
  endif()
endfunction()
