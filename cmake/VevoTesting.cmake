# Helpers shared by every library's tests and benchmarks.

# vevo_add_test(<target> LABEL <labels...> SOURCES <files...> LIBS <libs...> [QT] [GL] [WIDGETS] [TIMEOUT <s>]
#                [PRIVATE_DISPLAY <WxHxD>] [ENVIRONMENT <NAME=value>])
# Builds one GoogleTest executable and registers its cases with CTest under its labels.
# QT: the test main makes a QGuiApplication (offscreen platform unless the test says otherwise).
# GL: the test needs a display with an OpenGL visual; it gets the label "gl" and the xcb platform.
# WIDGETS: the test main makes a QApplication instead, for tests that open widget dialogs.
# ENVIRONMENT: one variable more that every case runs with (not with GL).
# Cases are listed without creating the application, so discovery needs no display.
function(vevo_add_test target)
  cmake_parse_arguments(ARG "QT;GL;WIDGETS" "TIMEOUT;PRIVATE_DISPLAY;ENVIRONMENT" "LABEL;SOURCES;LIBS" ${ARGN})
  if(NOT VEVO_BUILD_TESTS)
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES})
  set(labels ${ARG_LABEL})
  set(environment "${ARG_ENVIRONMENT}")
  if(ARG_WIDGETS)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} vevo_qt_widgets_test_main GTest::gtest)
  elseif(ARG_QT OR ARG_GL)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} vevo_qt_test_main GTest::gtest)
  else()
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  if(ARG_GL)
    if(ARG_ENVIRONMENT)
      message(FATAL_ERROR "${target}: gtest_discover_tests takes one environment variable, GL sets it")
    endif()
    list(APPEND labels gl)
    set(environment "QT_QPA_PLATFORM=xcb")
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  # PRIVATE_DISPLAY <WxHxD>: each case runs on an X server of its own of that screen size. The
  # discovery reads the emulator when it is declared, so it is set first.
  if(ARG_PRIVATE_DISPLAY)
    set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR sh
                 ${CMAKE_SOURCE_DIR}/scripts/private-display.sh --screen ${ARG_PRIVATE_DISPLAY})
  endif()
  gtest_discover_tests(${target}
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${environment}"
    DISCOVERY_TIMEOUT 60)
  # gtest_discover_tests flattens list-valued properties, so the labels are set by a script of our
  # own that CTest reads after the discovered cases.
  set(label_script "${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake")
  vevo_write_if_changed("${label_script}"
    "foreach(t IN LISTS ${target}_TESTS)\n  set_tests_properties(\"\${t}\" PROPERTIES LABELS \"${labels}\")\nendforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${label_script}")
endfunction()

# vevo_run_alone(<target> [MATCHING <regex>])
# The cases of a test target (those whose names match, when given) run with no other case beside
# them: they load every core themselves, and would slow the tests beside them or wait on them.
function(vevo_run_alone target)
  cmake_parse_arguments(ARG "" "MATCHING" "" ${ARGN})
  if(NOT TARGET ${target})
    return()
  endif()
  set(alone_script "${CMAKE_CURRENT_BINARY_DIR}/${target}_alone.cmake")
  if(NOT ARG_MATCHING)
    set(ARG_MATCHING ".")
  endif()
  vevo_write_if_changed("${alone_script}" "foreach(t IN LISTS ${target}_TESTS)\n"
    "  if(t MATCHES \"${ARG_MATCHING}\")\n"
    "    set_tests_properties(\"\${t}\" PROPERTIES RUN_SERIAL TRUE)\n  endif()\nendforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${alone_script}")
endfunction()

# vevo_poison_allocator(<targets...>)
# The tests of players, cameras, recordings and lip sync run with freed memory poisoned
# (tools/gststall): a player's state read after it was destroyed crashes the test at once. Only the
# default build: the sanitizers bring an allocator of their own.
function(vevo_poison_allocator)
  if(NOT VEVO_BUILD_TESTS OR VEVO_SANITIZE)
    return()
  endif()
  foreach(target ${ARGN})
    if(TARGET ${target})
      target_sources(${target} PRIVATE $<TARGET_OBJECTS:vevo_poisoned_allocator>)
    endif()
  endforeach()
endfunction()

# vevo_add_benchmark(<target> SOURCES <files...> LIBS <libs...>)
# Benchmarks are built by the default preset and run by hand, never by CTest.
function(vevo_add_benchmark target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT VEVO_BUILD_BENCHMARKS)
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# vevo_add_fuzzer(<target> SOURCES <files...> LIBS <libs...>)
# libFuzzer targets, only with clang and VEVO_BUILD_FUZZERS.
function(vevo_add_fuzzer target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT VEVO_BUILD_FUZZERS)
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
endfunction()
