# The tests' own code builds without optimisation: at -O2 it was nearly half
# of the whole build's time, and what the tests exercise, the libraries, keeps
# the build type's flags.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(QUILLET_TEST_CODE_OPTIONS -O0)
endif()

# The ninety test programs link with gold where the toolchain has it: each
# link reads the debug info of the static core library, and gold does that in
# half the time of the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=gold QUILLET_HAVE_GOLD)
if(QUILLET_HAVE_GOLD)
    set(QUILLET_TEST_LINK_OPTIONS -fuse-ld=gold)
endif()

# quillet_add_run(<run> <environment> <command...>)
#
# One run of a test: the command, through cmake/run-test.sh, in a HOME of its
# own, headless, with the environment's settings ("" for none) besides.
function(quillet_add_run run environment)
    add_test(NAME ${run}
             COMMAND ${PROJECT_SOURCE_DIR}/cmake/run-test.sh ${CMAKE_BINARY_DIR}/test-home/${run} ${ARGN})
    set(settings QT_QPA_PLATFORM=offscreen QUILLET_SOURCE_DIR=${PROJECT_SOURCE_DIR} ${environment})
    set_tests_properties(${run} PROPERTIES ENVIRONMENT "${settings}")
endfunction()

# quillet_add_test(<name> SOURCES <files...> LIBS <targets...> [DARK_PALETTE]
#                  [KVANTUM <functions...>])
#
# One line per test executable. Every test runs headless and with a HOME of
# its own, made empty before each run, so nothing a test does reaches the real
# user's documents, settings or keyring, and no run sees what an earlier left.
# DARK_PALETTE: a test of pages or views runs a second time, as <name>_dark,
# in a dark desktop's palette (QUILLET_TEST_PALETTE=dark, which the test sets
# through testsupport::usePaletteOfTheRun).
# KVANTUM: the functions named run again under the Kvantum desktop style, a
# style that paints from its own theme, as <name>_kvantum_dark with a dark
# theme and <name>_kvantum_light with a light one.
function(quillet_add_test name)
    cmake_parse_arguments(ARG "DARK_PALETTE" "" "SOURCES;LIBS;KVANTUM" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${QUILLET_TEST_CODE_OPTIONS})
    target_link_options(${name} PRIVATE ${QUILLET_TEST_LINK_OPTIONS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} quillet_test_support Qt5::Test)
    quillet_add_run(${name} "" $<TARGET_FILE:${name}>)
    if(ARG_DARK_PALETTE)
        quillet_add_run(${name}_dark QUILLET_TEST_PALETTE=dark $<TARGET_FILE:${name}>)
    endif()
    if(ARG_KVANTUM)
        foreach(theme dark light)
            quillet_add_run(${name}_kvantum_${theme} QUILLET_TEST_PALETTE=kvantum-${theme}
                            $<TARGET_FILE:${name}> ${ARG_KVANTUM})
        endforeach()
    endif()
endfunction()

# quillet_add_memcheck(<test> <function>)
#
# Runs one function of a test program again under valgrind's memcheck, as
# <test>_memcheck: any error it reports (a read of freed memory) fails it.
function(quillet_add_memcheck name function)
    quillet_add_run(${name}_memcheck QUILLET_TEST_NO_KEYRING=1
                    valgrind -q --error-exitcode=99 $<TARGET_FILE:${name}> ${function})
endfunction()
