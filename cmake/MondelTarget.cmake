# Shared settings for every target of the project: warnings, include root, sanitizers.

# The code relies on GCC and Clang builtins and extensions (checked arithmetic through
# __builtin_*_overflow, for one), so other compilers are refused here rather than deep inside
# the build.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  message(FATAL_ERROR "Mondel builds with GCC or Clang (MinGW-w64 GCC for Windows), "
                      "not with ${CMAKE_CXX_COMPILER_ID}.")
endif()

function(mondel_settings target)
  target_include_directories(${target} PUBLIC ${MONDEL_ROOT})
  # Text crosses into Qt only through the code-page conversion (platform/gui/CodePage.h), so
  # Qt's implicit conversions between char* and QString are switched off.
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(MONDEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(MONDEL_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=${MONDEL_SANITIZE} -fno-omit-frame-pointer
                                             -fno-sanitize-recover=all)
    target_link_options(${target} PRIVATE -fsanitize=${MONDEL_SANITIZE})
  endif()
endfunction()

# mondel_library(name SOURCES ... [LIBS ...] [PUBLIC_LIBS ...]) : a static library with the
# project's settings; LIBS are linked privately, PUBLIC_LIBS are part of its headers.
function(mondel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  mondel_settings(${name})
  if(ARG_LIBS)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  endif()
  if(ARG_PUBLIC_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS})
  endif()
endfunction()

# mondel_test(name SOURCES ... LIBS ... [ENV VAR=VALUE ...]) : a GoogleTest executable run by
# ctest (offscreen Qt platform, ENV added to the environment, 300 s limit). gtest_main supplies
# main() unless one of LIBS does (mondel_gui_test_main, mondel_forms_test_main).
function(mondel_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  mondel_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  # A suite's sources compile as one unit (GoogleTest and Qt are parsed and instantiated once
  # instead of once per file), which halves the test build; a helper name two files of one suite
  # share is a redefinition error, and such a file is taken out with SKIP_UNITY_BUILD_INCLUSION.
  # Fixtures in anonymous namespaces are right in a .cpp, but GCC warns of them in any included
  # file, and in a unity build every .cpp is one.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON)
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  # Under node the tests read and write the build and source trees and see their environment
  # as native tests do. Their link skips binaryen's slower passes, which shrink the module but
  # leave the compiled code's results alone.
  if(EMSCRIPTEN)
    set(environment_js ${MONDEL_ROOT}/cmake/node-environment.js)
    target_link_options(${name} PRIVATE -O1 -sNODERAWFS=1 "SHELL:--pre-js ${environment_js}")
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${environment_js})
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENV}"
                                          TIMEOUT 300)
endfunction()

# mondel_bench(name SOURCES ... LIBS ...) : a Google Benchmark executable (not run by ctest).
function(mondel_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  mondel_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()
