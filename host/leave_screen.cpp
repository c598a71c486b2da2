/*
 * Hides the window even when no application object is left to minimize.
 */
#include "host/leave_screen.h"

#include "framework/application.h"

void LeaveScreen(TForm& window)
{
    window.Hide();
    if (Application) Application->Minimize();
}
