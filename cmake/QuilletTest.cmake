# quillet_add_test(<name> SOURCES <files...> LIBS <targets...>)
#
# One line per test executable. Every test runs headless and with a HOME of
# its own, made empty before each run, so nothing a test does reaches the real
# user's documents, settings or keyring, and no run sees what an earlier left.
function(quillet_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} quillet_test_support Qt5::Test)
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/cmake/run-test.sh
                     ${CMAKE_BINARY_DIR}/test-home/${name}
                     $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUILLET_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
