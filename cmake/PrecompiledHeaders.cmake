# Precompiled headers. windows.h and GoogleTest's header each take about two seconds of the
# compiler's time to read, and nearly every Windows source includes one or both, so each is read
# once per kind of target: the first target of a kind precompiles its headers and the others
# reuse them. A kind is its headers and its compile options: GCC takes a header precompiled at
# another optimisation level or with other sanitizers without a word. It refuses one made with
# other definitions that the headers read, and -Winvalid-pch, an error here, fails that compile.
# Portable code (quorvel_target PORTABLE) is not given windows.h, and plain C gets nothing. No
# standard header is added: with <string> in front, GCC placed some of the program's functions in
# another order, where with these two alone the program's objects stay the same byte for byte.
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them.

# quorvel_precompile_headers(): for every target quorvel_target saw, once all of them link what
# they link.
function(quorvel_precompile_headers)
    get_property(targets GLOBAL PROPERTY QUORVEL_TARGETS)
    foreach(target IN LISTS targets)
        _quorvel_precompiled_headers_of(${target} headers)
        if(NOT headers)
            continue()
        endif()
        get_target_property(options ${target} COMPILE_OPTIONS)
        string(MD5 kind "${headers};${options}")
        get_property(first GLOBAL PROPERTY QUORVEL_PRECOMPILED_${kind})
        if(first)
            target_precompile_headers(${target} REUSE_FROM ${first})
        else()
            target_precompile_headers(${target} PRIVATE ${headers})
            set_property(GLOBAL PROPERTY QUORVEL_PRECOMPILED_${kind} ${target})
        endif()
    endforeach()
endfunction()

# _quorvel_precompiled_headers_of(TARGET HEADERS): what TARGET's C++ sources get precompiled;
# nothing for a target without C++ sources. Only Windows builds have any: the native builds
# compile a few test sources, fewer than would pay for the precompiling.
function(_quorvel_precompiled_headers_of target headers_var)
    set(headers)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(WIN32 AND sources)
        get_target_property(portable ${target} QUORVEL_PORTABLE)
        if(NOT portable)
            list(APPEND headers <windows.h>)
        endif()
        get_target_property(linked ${target} LINK_LIBRARIES)
        if("GTest::gtest" IN_LIST linked)
            list(APPEND headers <gtest/gtest.h>)
        endif()
    endif()
    set(${headers_var} ${headers} PARENT_SCOPE)
endfunction()
