# quillet_add_fuzz_target(<name> SOURCE <file> LIBS <targets...> SEEDS <folders or files...>)
#
# One line per libFuzzer target (a source defining LLVMFuzzerTestOneInput and,
# if it needs one, LLVMFuzzerInitialize).
# - With QUILLET_BUILD_FUZZ (clang, scripts/fuzz.sh): the fuzzer <name>, and
#   its seed folders in fuzz-seeds/<name>.txt of the build folder.
# - With the tests: <name>_replay, the same source behind a plain main
#   (fuzz/ReplayMain.cpp) in the regular build, and the test <name>_replay,
#   which feeds it every seed file once. A seed that crashes it, or an abort
#   in the target's own checks, fails the test.
function(quillet_add_fuzz_target name)
    cmake_parse_arguments(ARG "" "SOURCE" "LIBS;SEEDS" ${ARGN})
    if(QUILLET_BUILD_FUZZ)
        add_executable(${name} ${ARG_SOURCE})
        target_link_libraries(${name} PRIVATE ${ARG_LIBS})
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer,address)
        # For scripts/fuzz.sh: the seed folders, one a line.
        string(REPLACE ";" "\n" seeds "${ARG_SEEDS}")
        file(WRITE ${CMAKE_BINARY_DIR}/fuzz-seeds/${name}.txt "${seeds}\n")
    endif()
    if(QUILLET_BUILD_TESTS AND NOT QUILLET_BUILD_FUZZ)
        add_executable(${name}_replay ${ARG_SOURCE} ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
        target_link_libraries(${name}_replay PRIVATE ${ARG_LIBS})
        add_test(NAME ${name}_replay
                 COMMAND ${PROJECT_SOURCE_DIR}/cmake/run-test.sh
                         ${CMAKE_BINARY_DIR}/test-home/${name}_replay
                         $<TARGET_FILE:${name}_replay> ${ARG_SEEDS})
        set_tests_properties(${name}_replay PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endfunction()
