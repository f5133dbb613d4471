# Parsing these is most of the work of compiling a small file.
set(COMMON_HEADERS <algorithm> <any> <cmath> <functional> <map> <memory> <optional> <span> <string> <unordered_map>
    <variant> <vector> <glm/common.hpp> <glm/geometric.hpp> <glm/mat3x3.hpp>)

# add_floor(<name> <folder> <libraries>...): every source under the folder except a main.cpp, and the floors so far.
# Floors are linked as objects: from an archive the linker would drop the classes that only register themselves.
function(add_floor name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name}-code OBJECT ${sources})
  target_precompile_headers(${name}-code PRIVATE ${COMMON_HEADERS})
  target_link_libraries(${name}-code PRIVATE ${ARGN})
  add_library(${name} INTERFACE)
  # CMake counts the precompiled header among the objects.
  set(objects "$<FILTER:$<TARGET_OBJECTS:${name}-code>,INCLUDE,[.]o$>")
  target_link_libraries(${name} INTERFACE ${objects} ${LAST_FLOOR} ${ARGN})
  set(LAST_FLOOR ${name} PARENT_SCOPE)
endfunction()

# add_program(<name> <floor> <sources>...): an executable with that floor and all below it.
function(add_program name floor)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${floor})
  if(POOLPARTY_SANITIZE)
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/SanitizerSupport.cpp)
  endif()
endfunction()
