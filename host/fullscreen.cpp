#include "host/fullscreen.h"

#include "framework/application.h"
#include "host/kestrunef.h"

void StartFullScreen(TForm1&)
{
    Application->Terminate();
}
