# kestrune_delay_load(TARGET DLL...): the program TARGET imports the given
# Windows DLLs (named without ".dll": opengl32), which its libraries link by
# those names, through delay-import tables instead of its import table, so
# that Windows loads none of them before the program's entry has run.
#
# Windows looks for a DLL that the import table names, and that is not one
# of its known DLLs, in the executable's own folder first, where anyone may
# have put one of that name. Loaded later, a DLL is looked for where the
# process allows: kestrune.scr's entry allows System32 and the folders it
# adds itself, and with MinGW binds the delay-import tables at once
# (host/win_main.cpp says why).
#
# MSVC delay-loads with /DELAYLOAD and its helper in delayimp.lib. MinGW's ld
# has no such option: binutils' dlltool makes a delay-import library of each
# DLL, of every function the toolchain's own import library lists, under the
# import library's name in a folder that TARGET's link searches first (the
# link takes the functions the program calls); mingw-w64's runtime holds the
# helper. Either helper raises an exception that ends the process when a DLL
# or a function is missing.
function(kestrune_delay_load target)
    if(MSVC)
        foreach(_dll IN LISTS ARGN)
            target_link_options(${target} PRIVATE /DELAYLOAD:${_dll}.dll)
        endforeach()
        target_link_libraries(${target} PRIVATE delayimp)
    elseif(MINGW)
        set(_dir ${CMAKE_BINARY_DIR}/delay-load)
        file(MAKE_DIRECTORY ${_dir})
        foreach(_dll IN LISTS ARGN)
            find_library(KESTRUNE_IMPORT_${_dll} ${_dll})
            set(_import ${KESTRUNE_IMPORT_${_dll}})
            if(NOT _import OR NOT CMAKE_DLLTOOL)
                message(FATAL_ERROR "The delay-import library of ${_dll}.dll needs its import library and dlltool")
            endif()
            # Every function the DLL exports has a stub in the import library
            # ("T name" in nm's listing).
            execute_process(COMMAND ${CMAKE_NM} ${_import} OUTPUT_VARIABLE _symbols RESULT_VARIABLE _failed)
            string(REGEX MATCHALL "[^\n]* T [^\n]*" _stubs "${_symbols}")
            list(TRANSFORM _stubs REPLACE ".* T " "")
            list(REMOVE_DUPLICATES _stubs)
            if(_failed OR NOT _stubs)
                message(FATAL_ERROR "No functions listed in ${_import}")
            endif()
            list(JOIN _stubs "\n" _exports)
            file(WRITE ${_dir}/${_dll}.def "LIBRARY ${_dll}.dll\nEXPORTS\n${_exports}\n")
            execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${_dll}.def --output-delaylib lib${_dll}.a
                            WORKING_DIRECTORY ${_dir} RESULT_VARIABLE _failed)
            if(_failed)
                message(FATAL_ERROR "dlltool could not make the delay-import library of ${_dll}.dll")
            endif()
            set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${_dir}/lib${_dll}.a)
            # A changed toolchain makes the library again.
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_import})
        endforeach()
        target_link_directories(${target} PRIVATE ${_dir})
    else()
        message(FATAL_ERROR "Delay loading is wired for MSVC and MinGW only")
    endif()
endfunction()
