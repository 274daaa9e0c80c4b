include(${CMAKE_CURRENT_LIST_DIR}/PrecompiledHeaders.cmake)

# Flags every target of ours gets; third-party code (GoogleTest) is built without them.
# quorvel_target(TARGET [PORTABLE]): PORTABLE for code that includes no Windows header in any
# configuration, so that it is not given windows.h precompiled either.
function(quorvel_target target)
    cmake_parse_arguments(ARG "PORTABLE" "" "" ${ARGN})
    set_property(GLOBAL APPEND PROPERTY QUORVEL_TARGETS ${target})
    set_target_properties(${target} PROPERTIES QUORVEL_PORTABLE "${ARG_PORTABLE}")
    target_compile_features(${target} PUBLIC cxx_std_17)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    if(WIN32)
        # No link time in the PE headers, so the same sources always link to the same bytes.
        # Two resource scripts compiled apart and holding one identifier reach only the linker,
        # which warns (".rsrc merge failure: duplicate leaf") and links all the same: any warning
        # fails the link instead.
        target_link_options(${target} PRIVATE -Wl,--no-insert-timestamp -Wl,--fatal-warnings)
        # A stack buffer overrun ends the program instead of running on; the executables are
        # linked -static, so libssp comes inside them, not as a DLL beside them. The images are
        # marked terminal-server aware, relocatable anywhere (ASLR, in 64 bits from the whole
        # address space) and their data not executable.
        target_compile_options(${target} PRIVATE -fstack-protector-strong)
        target_link_options(${target} PRIVATE -fstack-protector-strong
                                               -Wl,--tsaware,--dynamicbase,--nxcompat)
        if(CMAKE_SIZEOF_VOID_P EQUAL 8)
            target_link_options(${target} PRIVATE -Wl,--high-entropy-va)
        endif()
    endif()
    if(QUORVEL_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                                                 -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
    if(QUORVEL_UB_TRAPS)
        # A trap is an illegal instruction: no runtime library to link, so mingw-w64 has it too.
        target_compile_options(${target} PRIVATE -fsanitize=undefined
                                                 -fsanitize-undefined-trap-on-error)
        target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS)
        # This is the test build: the tests' own code is compiled at -O1, whose code generation
        # takes about half as long, while the program's code they test keeps the shipped -O3.
        _quorvel_is_test_code(${target} test_code)
        if(test_code)
            target_compile_options(${target} PRIVATE -O1)
        endif()
    endif()
    if(QUORVEL_FUZZ)
        # Libraries too, so that the fuzzers see coverage and findings inside them.
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                                                 -fno-sanitize-recover=all)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# _quorvel_is_test_code(TARGET RESULT): whether every source TARGET compiles lies under tests/.
function(_quorvel_is_test_code target result_var)
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.(c|cpp)$")
    set(tests_dir ${PROJECT_SOURCE_DIR}/tests)
    set(test_code ON)
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
        cmake_path(IS_PREFIX tests_dir ${path} NORMALIZE under_tests)
        if(NOT under_tests)
            set(test_code OFF)
        endif()
    endforeach()
    set(${result_var} ${test_code} PARENT_SCOPE)
endfunction()

# A GoogleTest program registered with CTest as one test; under the Windows toolchain CTest runs
# it through the Wine wrapper. It may take two minutes, several times what the slowest unit-test
# program needs on a loaded machine, before CTest stops it as hung; PROPERTIES may give it more.
# Its C++ sources are compiled once, into the object library NAME_objects, so that the 32-bit
# unit-test program (cmake/WindowsUnitTests.cmake) links the same objects. Every Windows test
# program joins that one unless it is marked OWN_PROCESS: it starts other programs, or runs for
# long.
function(quorvel_gtest name)
    cmake_parse_arguments(ARG "OWN_PROCESS" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
    set(resource_scripts ${ARG_SOURCES})
    list(FILTER resource_scripts INCLUDE REGEX "\\.rc$")
    set(code ${ARG_SOURCES})
    list(FILTER code EXCLUDE REGEX "\\.rc$")
    add_library(${name}_objects OBJECT ${code})
    quorvel_target(${name}_objects)
    target_link_libraries(${name}_objects PUBLIC ${ARG_LIBS} GTest::gtest)
    add_executable(${name} $<TARGET_OBJECTS:${name}_objects> ${resource_scripts})
    quorvel_target(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/run_gtest.py --
                                  ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
    if(ARG_PROPERTIES)
        set_tests_properties(${name} PROPERTIES ${ARG_PROPERTIES})
    endif()
    if(WIN32 AND NOT ARG_OWN_PROCESS)
        set_property(GLOBAL APPEND PROPERTY QUORVEL_WINDOWS_UNIT_TESTS ${name})
    endif()
endfunction()
