// Calls an event handler so that a failure escaping it goes to the
// application's error handling instead of unwinding through Windows.
#pragma once

#include "framework/sysutils.h"

#include <utility>

// Hands an Exception from a handler to the installed application
// (application_link.h), or, when there is none, to a bare error box.
void ReportEventException(const Exception& e);

template <class Handler, class... Args>
void FireEvent(const Handler& handler, Args&&... args)
{
    if (!handler) return;
    // A copy: the handler may replace or clear the slot it was called from.
    Handler call = handler;
    try {
        call(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        ReportEventException(ExceptionFrom(e));
    }
}
