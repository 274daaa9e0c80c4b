# One program that runs every Windows unit-test program's tests (quorvel_gtest without
# OWN_PROCESS), for the 32-bit build: emulated, each start of a 32-bit program costs about a
# minute. It links the tests' own objects and libraries, and their resource scripts compiled as
# one: windres numbers the pictures of each script it compiles from 1, so two scripts linked into
# one program would clash.
function(quorvel_windows_unit_tests name)
    get_property(tests GLOBAL PROPERTY QUORVEL_WINDOWS_UNIT_TESTS)
    set(objects)
    set(libs)
    set(resource_libs)
    foreach(test IN LISTS tests)
        list(APPEND objects $<TARGET_OBJECTS:${test}_objects>)
        _quorvel_split_libraries(${test} test_libs test_resource_libs)
        list(APPEND libs ${test_libs})
        list(APPEND resource_libs ${test_resource_libs})
    endforeach()
    list(REMOVE_DUPLICATES libs)
    list(REMOVE_DUPLICATES resource_libs)

    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
    _quorvel_write_joined_script(${script} "${tests};${resource_libs}")
    add_executable(${name} ${objects} ${script})
    quorvel_target(${name})
    foreach(lib IN LISTS resource_libs)
        target_include_directories(${name} PRIVATE
            $<TARGET_PROPERTY:${lib},INCLUDE_DIRECTORIES>)
        target_compile_definitions(${name} PRIVATE
            $<TARGET_PROPERTY:${lib},COMPILE_DEFINITIONS>)
    endforeach()
    target_link_libraries(${name} PRIVATE ${libs})
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/run_gtest.py --
                                  ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}>)
    # About five minutes on a loaded machine, under emulation.
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77
        LABELS together RUN_SERIAL TRUE RESOURCE_LOCK display TIMEOUT 900)
endfunction()

# _quorvel_split_libraries TARGET LIBS RESOURCE_LIBS: what TARGET links, with the object libraries
# (compiled resource scripts) apart.
function(_quorvel_split_libraries target libs_var resource_libs_var)
    get_target_property(linked ${target} LINK_LIBRARIES)
    set(libs)
    set(resource_libs)
    foreach(lib IN LISTS linked)
        set(type "")
        if(TARGET ${lib})
            get_target_property(type ${lib} TYPE)
        endif()
        if(type STREQUAL "OBJECT_LIBRARY")
            list(APPEND resource_libs ${lib})
        else()
            list(APPEND libs ${lib})
        endif()
    endforeach()
    set(${libs_var} ${libs} PARENT_SCOPE)
    set(${resource_libs_var} ${resource_libs} PARENT_SCOPE)
endfunction()

# _quorvel_write_joined_script SCRIPT TARGETS: writes SCRIPT, which includes the resource scripts
# of every target named, each once, and is compiled again when one of them or a file their
# statements read changes.
function(_quorvel_write_joined_script script targets)
    set(scripts)
    set(inputs)
    foreach(target IN LISTS targets)
        get_target_property(dir ${target} SOURCE_DIR)
        get_target_property(sources ${target} SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.rc$")
        foreach(source IN LISTS sources)
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} OUTPUT_VARIABLE path)
            list(APPEND scripts ${path})
            get_source_file_property(depends ${path} DIRECTORY ${dir} OBJECT_DEPENDS)
            if(depends)
                list(APPEND inputs ${depends})
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES scripts)
    list(REMOVE_DUPLICATES inputs)
    list(TRANSFORM scripts PREPEND "#include \"" OUTPUT_VARIABLE lines)
    list(TRANSFORM lines APPEND "\"\n")
    string(JOIN "" text ${lines})
    file(GENERATE OUTPUT ${script} CONTENT "${text}")
    set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${scripts};${inputs}")
endfunction()
