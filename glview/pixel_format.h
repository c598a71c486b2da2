// The pixel format of a GL view's window: the one set-up that the view and
// the tests' GL window share.
#pragma once

#include "shared/system_calls.h"

#include <windows.h>

// The descriptor a view asks for: RGBA in the main plane with 32 colour and
// 32 depth bits. flags bit 0: double buffering; bit 1: an 8-bit stencil
// buffer; the other bits count for nothing.
PIXELFORMATDESCRIPTOR ViewPixelFormat(int flags);

// Gives the window of `dc` the format the system finds closest to
// ViewPixelFormat(flags), both through `system`, once the folder of the
// OpenGL driver of `dc`'s adapter is in the DLL search path
// (AddDriverFolder). Raises Exception "SetPixelFormat failed" when it finds
// none or the window refuses it (a window keeps the first format it was
// given).
void SetViewPixelFormat(HDC dc, int flags, const SystemCalls& system = RealSystemCalls());
