// An Exception from an event handler goes to the application, or, with
// none, to a bare error box.
#include "framework/event_guard.h"

#include "framework/application.h"

#include <windows.h>

void ReportEventException(const Exception& e)
{
    if (Application) Application->HandleException(e);
    else MessageBoxA(nullptr, e.Message().c_str(), "", MB_ICONERROR | MB_OK);
}
