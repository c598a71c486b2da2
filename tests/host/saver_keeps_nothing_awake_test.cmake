# The built kestrune.scr names none of the calls that keep a machine or its
# display awake or that make input of its own, neither among its imports
# nor as a name to look up later: the display's own power-off timeout and
# sleep work while it runs.
#   cmake -DSAVER=.../kestrune.scr -P saver_keeps_nothing_awake_test.cmake
set(forbidden SetThreadExecutionState PowerCreateRequest PowerSetRequest SendInput keybd_event mouse_event)
file(STRINGS ${SAVER} names REGEX "^[A-Za-z_]+$")
set(found "")
foreach(name IN LISTS forbidden)
    list(FIND names ${name} at)
    if(NOT at EQUAL -1)
        list(APPEND found ${name})
    endif()
endforeach()
if(found)
    message(FATAL_ERROR "${SAVER} names ${found}")
endif()
list(LENGTH names count)
list(FIND names GetProcAddress lookup)
if(count LESS 50 OR lookup EQUAL -1)
    message(FATAL_ERROR "the scan found only ${count} names in ${SAVER}, GetProcAddress not among them")
endif()
