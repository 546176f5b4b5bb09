# Helpers that give every project target the same warnings and sanitizer flags.

function(airport_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-missing-field-initializers)
  # GCC 12 reports these falsely at -O2 and above (inlined standard containers);
  # they stay warnings there and errors in Debug.
  target_compile_options(${target} PRIVATE $<$<AND:$<CXX_COMPILER_ID:GNU>,$<NOT:$<CONFIG:Debug>>>:-Wno-error=restrict -Wno-error=maybe-uninitialized -Wno-error=array-bounds -Wno-error=stringop-overflow>)
  if(AIRPORT_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize=alignment,null,vptr -fno-omit-frame-pointer)
    # Clang 14's function-type check puts data before each function, which it cannot
    # do for the split halves of a coroutine ("cannot represent a difference across
    # sections"); clang builds go without that one check.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# airport_game_allocator(TARGET)
# Links a program against mimalloc, which then serves every malloc and operator new in
# it. Screens and crowds make and drop thousands of small objects at once; glibc's
# allocator hands them back scattered over cold memory, so the cost of each object grew
# with their number, while mimalloc's per-page free lists keep objects made together
# close. Sanitizer builds keep the system allocator, which the sanitizers replace.
function(airport_game_allocator target)
  if(NOT AIRPORT_SANITIZE)
    target_link_libraries(${target} PRIVATE mimalloc)
  endif()
endfunction()

# airport_library(NAME SOURCES... [DEPS libs...])
# A static library for one source folder. Its public include root is src/, so
# code includes "engine/scene/GameObject.h", "config/ConfigDatabase.h", ...
function(airport_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  airport_target_options(${name})
  if(AIRPORT_SANITIZE)
    target_link_options(${name} INTERFACE -fsanitize=address,undefined)
  endif()
endfunction()

# airport_test(NAME SOURCES... DEPS libs...)
# One test executable, discovered by ctest.
function(airport_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE AIRPORT_DATA_DIR="${AIRPORT_DATA_DIR}")
  airport_target_options(${name})
  # Headless drivers for every test: one value per property, since a list value
  # does not survive test discovery.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy" ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")
endfunction()
