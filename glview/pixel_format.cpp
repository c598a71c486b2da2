/*
 * Turns flag bits into a format request and applies the closest match to a window's device
 * context, which has to happen before a rendering context can be created on it.
 */
#include "glview/pixel_format.h"

#include "framework/sysutils.h"
#include "glview/driver_folder.h"

PIXELFORMATDESCRIPTOR ViewPixelFormat(int flags)
{
    PIXELFORMATDESCRIPTOR pfd = {};
    pfd.nSize = sizeof(PIXELFORMATDESCRIPTOR);
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
    if (flags & 1) pfd.dwFlags |= PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cDepthBits = 32;
    pfd.cStencilBits = (flags & 2) ? 8 : 0;
    pfd.iLayerType = PFD_MAIN_PLANE;
    return pfd;
}

void SetViewPixelFormat(HDC dc, int flags, const SystemCalls& system)
{
    // ChoosePixelFormat already loads the driver.
    AddDriverFolder(dc, system);
    // Both calls take this one request, but the index picks the format, so the window may get
    // other depths than asked for.
    const PIXELFORMATDESCRIPTOR pfd = ViewPixelFormat(flags);
    // A zero from ChoosePixelFormat makes SetPixelFormat fail; one test covers both.
    if (!system.setPixelFormat(dc, system.choosePixelFormat(dc, &pfd), &pfd))
        throw Exception("SetPixelFormat failed");
}
