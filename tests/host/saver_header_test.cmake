# The header of the built kestrune.scr, as objdump shows it: a 64-bit GUI
# program for Windows 6.0 and later, terminal-server aware.
#   cmake -DOBJDUMP=... -DSAVER=.../kestrune.scr -P saver_header_test.cmake
execute_process(COMMAND ${OBJDUMP} -p ${SAVER} OUTPUT_VARIABLE header RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "objdump cannot read ${SAVER}")
endif()

set(failures "")
function(expect what pattern)
    if(NOT header MATCHES "${pattern}")
        set(failures "${failures}  ${what}\n" PARENT_SCOPE)
    endif()
endfunction()
expect("a 64-bit image" "Magic[\t ]+020b")
expect("operating system version 6.0" "MajorOSystemVersion[\t ]+6\nMinorOSystemVersion[\t ]+0\n")
expect("subsystem version 6.0" "MajorSubsystemVersion[\t ]+6\nMinorSubsystemVersion[\t ]+0\n")
expect("the Windows GUI subsystem" "Subsystem[\t ]+00000002")
expect("terminal-server aware" "DllCharacteristics[^\n]*\n([\t ]+[A-Z_]+\n)*[\t ]+TERMINAL_SERVICE_AWARE\n")
if(failures)
    message(FATAL_ERROR "${SAVER} is not\n${failures}")
endif()
