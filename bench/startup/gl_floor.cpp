// The floor under the saver's figures: the least a Wine program that shows
// OpenGL frames costs on this machine. It makes a full-screen window and a
// WGL context, draws a lit triangle and swaps for the seconds given in
// argument 1, and writes the seconds from its process's creation to its
// first swap to the file named by argument 2. The driver reads its peak
// resident memory from outside, as it does the saver's.
#include <GL/gl.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

double Seconds(const FILETIME& time)
{
    const ULONGLONG ticks = (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return double(ticks) / 1e7;
}

double Now()
{
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    return Seconds(now);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    if (__argc < 3) return 2;
    const DWORD runMilliseconds = DWORD(std::atoi(__argv[1])) * 1000;

    WNDCLASSA windowClass{};
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "GlFloor";
    if (!RegisterClassA(&windowClass)) return 1;
    HWND window =
        CreateWindowA("GlFloor", "GlFloor", WS_POPUP | WS_VISIBLE, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                      GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    HDC dc = GetDC(window);
    // A pixel format of its own rather than the view's SetViewPixelFormat:
    // the floor links none of the project's code, so that what the saver
    // costs beyond it is all the project's.
    PIXELFORMATDESCRIPTOR format{};
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 32;
    format.cDepthBits = 24;
    const int index = ChoosePixelFormat(dc, &format);
    if (!index || !SetPixelFormat(dc, index, &format)) return 1;
    HGLRC context = wglCreateContext(dc);
    if (!context || !wglMakeCurrent(dc, context)) return 1;

    double firstSwap = 0;
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < runMilliseconds) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glBegin(GL_TRIANGLES);
        glNormal3f(0, 0, 1);
        glVertex3f(-0.5f, -0.5f, 0);
        glVertex3f(0.5f, -0.5f, 0);
        glVertex3f(0, 0.5f, 0);
        glEnd();
        SwapBuffers(dc);
        if (firstSwap == 0) firstSwap = Now();
    }

    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(context);
    ReleaseDC(window, dc);
    DestroyWindow(window);

    FILE* file = std::fopen(__argv[2], "w");
    if (!file) return 1;
    std::fprintf(file, "first_swap %.6f\n", firstSwap - Seconds(created));
    std::fclose(file);
    return 0;
}
