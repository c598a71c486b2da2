// An Exception from an event handler goes to the installed application, or,
// with none, to a bare error box.
#include "framework/event_guard.h"

#include "framework/application_link.h"

#include <windows.h>

void ReportEventException(const Exception& e)
{
    if (TApplicationLink* link = ApplicationLink())
        link->ReportException(e);
    else
        MessageBoxA(nullptr, ErrorBoxText(e).c_str(), "", MB_ICONERROR | MB_OK);
}
