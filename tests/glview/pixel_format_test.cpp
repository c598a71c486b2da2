// The view's pixel format: the descriptor its flags give, the format set on
// a window, or refused by one that has another, and the driver's folder in
// the DLL search path before either.
#include "glview/pixel_format.h"

#include "framework/form.h"
#include "framework/sysutils.h"
#include "tests/glview/taken_pixel_format.h"
#include "tests/support/exception_message.h"
#include "tests/support/gl_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The descriptor of the format the form's window has (all zero for none).
PIXELFORMATDESCRIPTOR FormatOf(TForm* form)
{
    HDC dc = GetDC(form->Handle());
    PIXELFORMATDESCRIPTOR pfd = {};
    const int index = GetPixelFormat(dc);
    if (index) DescribePixelFormat(dc, index, sizeof(pfd), &pfd);
    ReleaseDC(form->Handle(), dc);
    return pfd;
}

}  // namespace

TEST(ViewPixelFormat, FlagsSetDoubleBufferingAndStencil)
{
    struct Case {
        int flags;
        DWORD dwFlags;
        BYTE stencil;
    } cases[] = {
        {0, 0x24, 0},
        {1, 0x25, 0},
        {2, 0x24, 8},
        {3, 0x25, 8},
        // Only the two lowest bits count.
        {4, 0x24, 0},
        {-1, 0x25, 8},
        {0x7FFFFFFC, 0x24, 0},
    };
    for (const Case& c : cases) {
        const PIXELFORMATDESCRIPTOR pfd = ViewPixelFormat(c.flags);
        EXPECT_EQ(pfd.dwFlags, c.dwFlags) << c.flags;
        EXPECT_EQ(pfd.cStencilBits, c.stencil) << c.flags;
        // The rest of the template does not follow the flags.
        EXPECT_EQ(pfd.nSize, 40);
        EXPECT_EQ(pfd.nVersion, 1);
        EXPECT_EQ(pfd.iPixelType, PFD_TYPE_RGBA);
        EXPECT_EQ(pfd.cColorBits, 32);
        EXPECT_EQ(pfd.cDepthBits, 32);
        EXPECT_EQ(pfd.cAlphaBits, 0);
        EXPECT_EQ(pfd.cAccumBits, 0);
        EXPECT_EQ(pfd.cAuxBuffers, 0);
        EXPECT_EQ(pfd.iLayerType, PFD_MAIN_PLANE);
    }
}

TEST(SetViewPixelFormat, GivesTheWindowAnOpenGLFormatWithTheFlagsBuffering)
{
    for (int flags : {0, 1}) {
        TForm* form = NewForm(64, 64);
        HDC dc = GetDC(form->Handle());
        SetViewPixelFormat(dc, flags);
        ReleaseDC(form->Handle(), dc);
        const PIXELFORMATDESCRIPTOR pfd = FormatOf(form);
        delete form;
        EXPECT_TRUE(pfd.dwFlags & PFD_SUPPORT_OPENGL) << flags;
        EXPECT_TRUE(pfd.dwFlags & PFD_DRAW_TO_WINDOW) << flags;
        EXPECT_EQ(pfd.iPixelType, PFD_TYPE_RGBA) << flags;
        EXPECT_EQ(bool(pfd.dwFlags & PFD_DOUBLEBUFFER), bool(flags & 1)) << flags;
        EXPECT_GE(pfd.cDepthBits, 16) << flags;
    }
}

TEST(SetViewPixelFormat, AWindowWithAnotherFormatRefusesAndKeepsIt)
{
    TForm* form = NewForm(64, 64);
    TakePixelFormat(form);
    HDC dc = GetDC(form->Handle());
    const int taken = GetPixelFormat(dc);
    EXPECT_NE(taken, 0);
    EXPECT_EQ(MessageOf([&] { SetViewPixelFormat(dc, 1); }), "SetPixelFormat failed");
    EXPECT_EQ(GetPixelFormat(dc), taken);
    ReleaseDC(form->Handle(), dc);
    delete form;
}

// The driver's folder is in the DLL search path before anything can load
// the driver, ChoosePixelFormat among them; where the system names no
// driver, the format is set as it always was.
TEST(SetViewPixelFormat, AddsTheDriversFolderBeforeTheFormatIsChosen)
{
    const HDC dc = reinterpret_cast<HDC>(INT_PTR(0x2000));
    const std::wstring folder = L"C:\\Windows\\System32\\DriverStore\\FileRepository\\order.inf_amd64_1";
    for (bool named : {true, false}) {
        SCOPED_TRACE(named ? "a driver named" : "no driver named");
        std::vector<std::string> calls;
        SystemCalls system = RealSystemCalls();
        system.openGlDriverFile = [&calls, dc, named, folder](HDC asked) {
            calls.push_back(asked == dc ? "driver file" : "driver file of another context");
            return named ? folder + L"\\gl64.dll" : std::wstring();
        };
        system.addDllDirectory = [&calls, folder](PCWSTR added) {
            calls.push_back(added == folder ? "add the driver's folder" : "add another folder");
            return reinterpret_cast<DLL_DIRECTORY_COOKIE>(1);
        };
        system.choosePixelFormat = [&calls](HDC, const PIXELFORMATDESCRIPTOR*) {
            calls.push_back("choose");
            return 7;
        };
        system.setPixelFormat = [&calls](HDC, int format, const PIXELFORMATDESCRIPTOR*) {
            calls.push_back("set " + std::to_string(format));
            return TRUE;
        };
        SetViewPixelFormat(dc, 1, system);
        const std::vector<std::string> expected =
            named ? std::vector<std::string>{"driver file", "add the driver's folder", "choose", "set 7"}
                  : std::vector<std::string>{"driver file", "choose", "set 7"};
        EXPECT_EQ(calls, expected);
    }
}
