# suite_module(NAME [DEPENDS lib...] [LIBS lib...] [TEST_LIBS lib...] [TEST_ENV VAR=value...])
#
# One static library per subsystem folder, made of every .cpp below the folder except
# tests/, bench/ and fuzz/, and except subfolders with a CMakeLists.txt of their own (those are
# modules of their own). Tests are tests/*_test.cpp, linked into one executable NAME_tests;
# benchmarks are bench/*.cpp, linked into NAME_bench. Headers are included by their path
# from the source root ("core/geometry/point3d.h").

# The test environment of the modules whose tests draw through OpenGL (TEST_ENV
# ${SUITE_GL_TEST_ENV}): Mesa's software rasteriser on the X server of the test run.
# - LP_NUM_THREADS=0: the rasteriser draws on the calling thread, one picture on every run.
# - intercept_strndup=0: Qt's X keyboard set-up (libxkbcommon) hands strndup a length past its
#   strings' ends, which the strict string checks take for an overflow.
# - intercept_tls_get_addr=0: GCC 12's sanitizer runtime takes now and then a dynamic TLS block
#   of a loaded library (Qt's plugins, Mesa) for one with an old glibc header and reads before
#   it, and LeakSanitizer's tracer dies at process end ("Tracer caught signal 11") after the
#   tests have passed, on a rerun as well.
set(SUITE_ASAN_TLS_OPTION intercept_tls_get_addr=0)
set(SUITE_GL_TEST_ENV QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=0
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:intercept_strndup=0:${SUITE_ASAN_TLS_OPTION})
# Under ThreadSanitizer the GL tests take the settings of scripts/tsan.options, as the scripts
# do, and one more: Mesa's rasteriser compiles its shaders with LLVM's JIT, which holds more
# locks at once than the sanitizer's deadlock detector can follow (64: it stops the process
# with a CHECK failure). The GL tests run without that detector; races are still reported.
if(SUITE_TSAN)
  file(STRINGS ${CMAKE_SOURCE_DIR}/scripts/tsan.options suite_tsan_options REGEX "^[^#]")
  string(REPLACE " " ":" suite_tsan_options "${suite_tsan_options}")
  list(APPEND SUITE_GL_TEST_ENV
       TSAN_OPTIONS=${suite_tsan_options}:detect_deadlocks=0:suppressions=${CMAKE_SOURCE_DIR}/scripts/tsan.supp)
endif()

# Removes from the list variable list_var every file below a tests/, bench/ or fuzz/ folder of
# the current source folder. Only the path below that folder counts: a checkout that lies under
# a folder named "tests" keeps its sources.
function(suite_drop_test_sources list_var)
  set(kept)
  foreach(file IN LISTS ${list_var})
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${file})
    if(NOT rel MATCHES "(^|/)(tests|bench|fuzz)/")
      list(APPEND kept ${file})
    endif()
  endforeach()
  set(${list_var} ${kept} PARENT_SCOPE)
endfunction()

# Removes from the list variable list_var every file below a subfolder of the current source
# folder that holds a CMakeLists.txt of its own.
function(suite_drop_submodule_files list_var)
  file(GLOB_RECURSE sub_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  set(sub_dirs)
  foreach(sub_list IN LISTS sub_lists)
    get_filename_component(sub_dir ${sub_list} DIRECTORY)
    if(NOT sub_dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
      list(APPEND sub_dirs "${sub_dir}/")
    endif()
  endforeach()
  set(kept)
  foreach(file IN LISTS ${list_var})
    set(own TRUE)
    foreach(sub_dir IN LISTS sub_dirs)
      string(FIND "${file}" "${sub_dir}" pos)
      if(pos EQUAL 0)
        set(own FALSE)
        break()
      endif()
    endforeach()
    if(own)
      list(APPEND kept ${file})
    endif()
  endforeach()
  set(${list_var} ${kept} PARENT_SCOPE)
endfunction()

function(suite_module name)
  cmake_parse_arguments(SM "" "" "DEPENDS;LIBS;TEST_LIBS;TEST_ENV" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  suite_drop_test_sources(srcs)
  suite_drop_submodule_files(srcs)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${SM_DEPENDS} ${SM_LIBS} Threads::Threads)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${SM_DEPENDS} ${SM_LIBS} Threads::Threads)
  endif()

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  suite_drop_submodule_files(tests)
  if(tests)
    file(GLOB test_helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    suite_drop_submodule_files(test_helpers)
    add_executable(${name}_tests ${test_helpers})
    target_link_libraries(${name}_tests PRIVATE ${name} ${SM_TEST_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name}_tests PRIVATE
      SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" SUITE_BINARY_DIR="${PROJECT_BINARY_DIR}")
    gtest_discover_tests(${name}_tests
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(SM_TEST_ENV)
      # gtest_discover_tests flattens list-valued properties, so a second variable would be
      # read as a property name. The discovered tests get their whole environment from a file
      # ctest reads after the discovery's own (later entries win over earlier ones).
      set(test_env QT_QPA_PLATFORM=offscreen ${SM_TEST_ENV})
      set(env_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_tests_environment.cmake)
      file(WRITE ${env_file}
        "if(${name}_tests_TESTS)\n"
        "  set_tests_properties(\${${name}_tests_TESTS} PROPERTIES ENVIRONMENT \"${test_env}\")\n"
        "endif()\n")
      # The tests on the X platform carry the label "display" (ctest -L display selects them).
      if("QT_QPA_PLATFORM=xcb" IN_LIST SM_TEST_ENV)
        file(APPEND ${env_file}
          "if(${name}_tests_TESTS)\n"
          "  set_tests_properties(\${${name}_tests_TESTS} PROPERTIES LABELS display)\n"
          "endif()\n")
      endif()
      set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_file})
    endif()
  endif()

  file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp)
  if(benches AND benchmark_FOUND)
    add_executable(${name}_bench ${benches})
    target_link_libraries(${name}_bench PRIVATE ${name} ${SM_TEST_LIBS} benchmark::benchmark benchmark::benchmark_main)
  endif()
endfunction()

# suite_file_version(TARGET): the target states the suite's version (the project version) in its
# version section (platform/file_version.h).
function(suite_file_version target)
  set(source ${PROJECT_BINARY_DIR}/generated/suite_file_version.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/suite_file_version.cpp.in ${source} @ONLY)
  target_sources(${target} PRIVATE ${source})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# suite_shared_object(NAME OUTPUT_NAME name SOURCES... LIBS... EXPORTS symbol...):
# a run-time loadable library in bin/lib that exports exactly the named extern "C" symbols.
# Hidden visibility alone does not hide the standard library's template instances or the code
# linked in from our static libraries, so a generated linker version script does the rest.
function(suite_shared_object name)
  cmake_parse_arguments(SO "" "OUTPUT_NAME" "SOURCES;LIBS;EXPORTS" ${ARGN})
  add_library(${name} SHARED ${SO_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX "" OUTPUT_NAME "${SO_OUTPUT_NAME}"
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PRIVATE ${SO_LIBS})
  suite_file_version(${name})
  if(SO_EXPORTS)
    list(JOIN SO_EXPORTS "; " globals)
    set(map ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports.map)
    file(WRITE ${map} "{\n  global: ${globals};\n  local: *;\n};\n")
    target_link_options(${name} PRIVATE -Wl,--version-script=${map} -Wl,--no-undefined)
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${map})
  endif()
endfunction()

# suite_fuzzer(NAME SOURCE source LIBS lib...): a libFuzzer target, built only with
# -DSUITE_FUZZ=ON under clang (the top-level file then instruments every library) and never run
# by ctest; part of the target fuzz_targets. scripts/fuzz builds and runs them.
function(suite_fuzzer name)
  cmake_parse_arguments(SF "" "SOURCE" "LIBS" ${ARGN})
  if(NOT SUITE_FUZZ)
    return()
  endif()
  add_executable(${name} ${SF_SOURCE})
  target_link_libraries(${name} PRIVATE ${SF_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzz_targets ${name})
endfunction()

# A German C library locale made from the system's locale sources into the build folder, so
# that the tests of number formats run in a German environment on machines that have none
# installed (the system is left as it is). The test german_locale makes it; the tests that
# read it require it as their fixture.
set(SUITE_LOCALE_DIR ${PROJECT_BINARY_DIR}/locale)
set(SUITE_GERMAN_LOCALE de_DE.UTF-8)
find_program(SUITE_LOCALEDEF localedef REQUIRED)
add_test(NAME german_locale
         COMMAND ${SUITE_LOCALEDEF} -i de_DE -f UTF-8 ${SUITE_LOCALE_DIR}/${SUITE_GERMAN_LOCALE})
set_tests_properties(german_locale PROPERTIES FIXTURES_SETUP german_locale)

# suite_german_locale_tests(TARGET NAME_tests [GERMAN test...] [LOCALE_PATH test...]
#                           [ENVIRONMENT VAR=value...]):
# tests of the executable that read the locale of german_locale. GERMAN tests run in the German
# environment (LC_ALL and LANG German, plus ENVIRONMENT); LOCALE_PATH tests only find the
# locale, which they choose themselves.
# The settings go with the tests of the executable's own folder, wherever they are called from
# (cad/entities names tests of the executable that cad/document defines).
function(suite_german_locale_tests)
  cmake_parse_arguments(GL "" "TARGET" "GERMAN;LOCALE_PATH;ENVIRONMENT" ${ARGN})
  set(german LC_ALL=set:${SUITE_GERMAN_LOCALE} LANG=set:${SUITE_GERMAN_LOCALE})
  foreach(variable IN LISTS GL_ENVIRONMENT)
    string(REPLACE "=" "=set:" variable "${variable}")
    list(APPEND german ${variable})
  endforeach()
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${GL_TARGET}_german_locale.cmake)
  file(WRITE ${file} "")
  foreach(kind GERMAN LOCALE_PATH)
    set(modification LOCPATH=set:${SUITE_LOCALE_DIR})
    if(kind STREQUAL "GERMAN")
      list(APPEND modification ${german})
    endif()
    foreach(test IN LISTS GL_${kind})
      # A test of a built executable that is not there (renamed, say) becomes a failing test
      # rather than dropping out of the German environment unseen.
      file(APPEND ${file}
        "list(FIND ${GL_TARGET}_TESTS \"${test}\" found)\n"
        "if(found GREATER -1)\n"
        "  set_tests_properties(\"${test}\" PROPERTIES FIXTURES_REQUIRED german_locale\n"
        "    ENVIRONMENT_MODIFICATION \"${modification}\")\n"
        "elseif(${GL_TARGET}_TESTS)\n"
        "  add_test(\"${GL_TARGET}.no_test:${test}\" \"${CMAKE_COMMAND}\" -E false)\n"
        "endif()\n")
    endforeach()
  endforeach()
  get_target_property(tests_dir ${GL_TARGET} SOURCE_DIR)
  set_property(DIRECTORY ${tests_dir} APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()
