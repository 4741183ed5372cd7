# Shared compile settings for every target of the project.
add_library(sniper_options INTERFACE)
target_compile_options(sniper_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  -Wno-sign-conversion -Wnon-virtual-dtor -Woverloaded-virtual)
# GCC 12 at -O3 reports -Wrestrict inside std::string concatenation (a known false positive of
# the compiler, not of our code).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(sniper_options INTERFACE -Wno-restrict)
endif()
if(SNIPER_WERROR)
  target_compile_options(sniper_options INTERFACE -Werror)
endif()
if(SNIPER_SANITIZE)
  target_compile_options(sniper_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  target_link_options(sniper_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(SNIPER_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SNIPER_FUZZ needs clang: configure with CXX=clang++ (scripts/fuzz does)")
  endif()
  target_compile_options(sniper_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(sniper_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# sniper_library(NAME SOURCES... DEPS ...): a static library whose headers are included as
# "engine/core/Foo.h" from the repository root.
function(sniper_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC sniper_options ${ARG_DEPS})
endfunction()

# sniper_test(NAME SOURCES... DEPS ...): a GoogleTest executable registered with CTest.
function(sniper_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE sniper_options ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# sniper_program_test(NAME SOURCES... [DEPS ...] [DEFINES NAME="value" ...]): a test that runs
# the real `sniper` program (tests/app/SniperProgram.h), which SNIPER_EXE names; DEFINES are
# more compile definitions, typically the folder of the test's scenes.
function(sniper_program_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;DEFINES" ${ARGN})
  sniper_test(${name} SOURCES ${ARG_SOURCES} DEPS engine_store nlohmann_json::nlohmann_json ${ARG_DEPS})
  target_compile_definitions(${name} PRIVATE SNIPER_EXE="$<TARGET_FILE:sniper>" ${ARG_DEFINES})
  add_dependencies(${name} sniper)
endfunction()
