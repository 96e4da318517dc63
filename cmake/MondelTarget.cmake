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
  # instead of once per file), which takes two fifths off the test build; a helper name two files
  # of one suite share is a redefinition error, and such a file is taken out with
  # SKIP_UNITY_BUILD_INCLUSION.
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

# Qt's widget headers are most of what a source on Qt Widgets compiles, so they are compiled once
# into mondel_qt_headers and every target on Qt Widgets starts from that. Called once all targets
# exist, as only then is it known which of them reach Qt Widgets through their libraries.
function(mondel_share_qt_headers)
  if(NOT TARGET Qt6::Widgets)
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/generated/QtHeaders.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled Qt headers' own source.\n")
  add_library(mondel_qt_headers OBJECT ${source})
  mondel_settings(mondel_qt_headers)
  target_link_libraries(mondel_qt_headers PRIVATE Qt6::Widgets)
  target_precompile_headers(mondel_qt_headers PRIVATE <QApplication> <QKeyEvent> <QPainter>
                                                      <QString> <QWidget>)
  mondel_targets_in(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    mondel_reaches(${target} Qt6::Widgets reaches)
    if(reaches AND NOT target STREQUAL mondel_qt_headers)
      target_precompile_headers(${target} REUSE_FROM mondel_qt_headers)
    endif()
  endforeach()
endfunction()

# mondel_targets_in(dir out) : the compiled targets defined in dir and below.
function(mondel_targets_in dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(compiled "")
  foreach(target ${found})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
      list(APPEND compiled ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    mondel_targets_in(${subdir} below)
    list(APPEND compiled ${below})
  endforeach()
  set(${out} ${compiled} PARENT_SCOPE)
endfunction()

# mondel_reaches(target library out) : whether target links library, directly or through the
# libraries it links.
function(mondel_reaches target library out)
  set(seen "")
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    if(current STREQUAL library)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(links ${current} LINK_LIBRARIES)
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    foreach(link ${links} ${interface})
      if(link AND NOT link MATCHES "^\\$<")
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()
