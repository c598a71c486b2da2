# Project-wide compile and link settings, and the helper that registers tests.

# The build's product, as dist/ holds it: kestrune.scr with its module folder
# Orvanel beside it, and the packages. Every build writes its own, which its
# tests and benchmarks take; only the cross build copies it into dist/.
set(KESTRUNE_PRODUCT ${CMAKE_BINARY_DIR}/product)

# kestrune_warnings(TARGET): the project's warning options on TARGET, which
# every library and program of the project takes.
function(kestrune_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra)
    endif()
endfunction()

# ccache, where installed, compiles what an earlier build compiled with the
# same sources and options, from any clone on the machine: paths below the
# project's root count relative to it, and the debug information names them
# the same way, so the folder a compile runs in is left out of what ccache
# compares (it would be, with debug information, by default).
find_program(KESTRUNE_CCACHE ccache)
if(KESTRUNE_CCACHE AND NOT MSVC)
    set(_launcher env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${KESTRUNE_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
    add_compile_options(-fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)
endif()

if(KESTRUNE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

if(MINGW)
    # Only Windows' own DLLs at run time: the C and C++ runtimes, winpthread
    # and libjpeg are linked in.
    add_link_options(-static -static-libgcc -static-libstdc++)
endif()

# kestrune_test(NAME SOURCES... LIBS... [ARGS...] [DESKTOP [SCREEN WxH | MONITORS LAYOUT]] [COST SECONDS])
# One ctest entry per test executable. Under a cross build ctest runs it
# through CMAKE_CROSSCOMPILING_EMULATOR (Wine). DESKTOP marks tests that need
# the whole display to themselves (full-screen windows, input, screenshots,
# the stored settings): see kestrune_desktop_test. COST: about the seconds
# the test takes in a full suite under Wine, for one that takes long (see
# kestrune_test_cost).
function(kestrune_test name)
    cmake_parse_arguments(T "DESKTOP" "SCREEN;MONITORS;COST" "SOURCES;LIBS;ARGS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    kestrune_warnings(${name})
    target_link_libraries(${name} PRIVATE ${T_LIBS} gtest_main)
    kestrune_test_headers_precompiled(${name})
    if(T_DESKTOP)
        set(_screen)
        if(T_SCREEN)
            set(_screen SCREEN ${T_SCREEN})
        elseif(T_MONITORS)
            set(_screen MONITORS "${T_MONITORS}")
        endif()
        kestrune_desktop_test(${name} ${_screen} COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}> ${T_ARGS})
    else()
        add_test(NAME ${name} COMMAND ${name} ${T_ARGS})
    endif()
    if(T_COST)
        kestrune_test_cost(${name} ${T_COST})
    endif()
endfunction()

# kestrune_test_headers_precompiled(TARGET): TARGET, Windows test code that
# takes GoogleTest, reads the headers of ktest_precompiled (tests/support)
# precompiled.
function(kestrune_test_headers_precompiled target)
    if(TARGET ktest_precompiled)
        target_precompile_headers(${target} REUSE_FROM ktest_precompiled)
    endif()
endfunction()

# kestrune_test_cost(NAME SECONDS): ctest starts the tests that take longest
# first, so that the short ones fill the gaps beside them; without a record
# of earlier runs, as in a fresh tree, it would start them in the order they
# were added. SECONDS, about what the test takes in a full suite, orders it
# in every tree alike.
function(kestrune_test_cost name seconds)
    set_tests_properties(${name} PROPERTIES COST ${seconds})
endfunction()

# kestrune_desktop_test(NAME [SCREEN WxH | MONITORS LAYOUT] [LANE LANE] COMMAND...):
# a test that needs the whole display to itself. Under a cross build it runs
# in a lane (scripts/wine-lane.sh): a private Xvfb display, 1024x768 or
# SCREEN, or a display of several monitors laid out as MONITORS gives them
# ("WxH+X+Y ...", the primary first), and a copy of the Wine prefix that no
# other test uses meanwhile; LANE names a lane of the test's own. The run
# leaves its evidence in evidence/NAME of the build tree
# (scripts/with-evidence.sh). Such a test counts as two of ctest's jobs: the
# software renderer of one keeps a processor busy, and runs that measure
# their reactions must not starve. Elsewhere such tests take turns.
function(kestrune_desktop_test name)
    cmake_parse_arguments(D "" "SCREEN;MONITORS;LANE" "COMMAND" ${ARGN})
    if(CMAKE_CROSSCOMPILING)
        set(_options --evidence ${CMAKE_BINARY_DIR}/evidence/${name})
        if(D_SCREEN)
            list(APPEND _options --screen ${D_SCREEN})
        endif()
        if(D_MONITORS)
            list(APPEND _options --monitors "${D_MONITORS}")
        endif()
        if(D_LANE)
            list(APPEND _options --lane ${D_LANE})
        endif()
        add_test(NAME ${name}
            COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-lane.sh ${_options} ${CMAKE_BINARY_DIR}/lanes ${D_COMMAND})
        set_tests_properties(${name} PROPERTIES PROCESSORS 2)
    else()
        add_test(NAME ${name} COMMAND ${D_COMMAND})
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK desktop)
    endif()
endfunction()

# kestrune_bench(NAME [SCREEN WxH] COMMAND...): a benchmark run by `make
# bench` (ctest label "bench"), which prints its figures; `make test` leaves
# it out. SCREEN: a Windows program run under Wine in a lane of its own, on
# a private display of that size (a cross build only).
function(kestrune_bench name)
    cmake_parse_arguments(B "" "SCREEN" "COMMAND" ${ARGN})
    if(B_SCREEN AND CMAKE_CROSSCOMPILING)
        add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-lane.sh --screen ${B_SCREEN}
            ${CMAKE_BINARY_DIR}/lanes ${CMAKE_CROSSCOMPILING_EMULATOR} ${B_COMMAND})
    else()
        add_test(NAME ${name} COMMAND ${B_COMMAND} ${B_UNPARSED_ARGUMENTS})
    endif()
    set_tests_properties(${name} PROPERTIES LABELS bench RESOURCE_LOCK desktop)
endfunction()

# kestrune_beside_module(TARGET DIR): TARGET, a program that runs the host,
# is built into DIR with the module folder beside it (Orvanel/logo.dat and
# Orvanel/about.html), as kestrune.scr has it in the product.
function(kestrune_beside_module target dir)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${dir})
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/Orvanel
        COMMAND ${CMAKE_COMMAND} -E copy ${KESTRUNE_LOGO_DAT} ${KESTRUNE_ABOUT_PAGE} ${dir}/Orvanel
        VERBATIM)
    add_dependencies(${target} logo_dat about_page)
endfunction()
