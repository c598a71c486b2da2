/*
 * Builds one hidden 64 x 64 window with an OpenGL context that the suite's tests share through
 * static handles. Suite setup goes from window to device context, pixel format and GL context,
 * each step needing the one before; per-test setup then resets the texture state.
 */
#include "tests/content/gl_context.h"

HWND GlContext::window_ = nullptr;
HDC GlContext::dc_ = nullptr;
HGLRC GlContext::context_ = nullptr;

void GlContext::SetUpTestSuite()
{
    WNDCLASSA wc = {};
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "KestruneTextureTest";
    RegisterClassA(&wc);
    window_ = CreateWindowExA(0, wc.lpszClassName, "texture test", WS_POPUP, 0, 0, 64, 64, nullptr, nullptr,
                              wc.hInstance, nullptr);
    ASSERT_NE(window_, nullptr);
    dc_ = GetDC(window_);
    PIXELFORMATDESCRIPTOR pfd = {};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cAlphaBits = 8;
    // The pixel format has to be set before wglCreateContext, which makes a context for the format
    // the device context already has.
    const int format = ChoosePixelFormat(dc_, &pfd);
    ASSERT_NE(format, 0);
    ASSERT_TRUE(SetPixelFormat(dc_, format, &pfd));
    context_ = wglCreateContext(dc_);
    ASSERT_NE(context_, nullptr);
    ASSERT_TRUE(wglMakeCurrent(dc_, context_));
}

void GlContext::TearDownTestSuite()
{
    // The context is released before it is deleted, and the null checks cover a setup that an
    // ASSERT ended early.
    wglMakeCurrent(nullptr, nullptr);
    if (context_) wglDeleteContext(context_);
    if (dc_) ReleaseDC(window_, dc_);
    if (window_) DestroyWindow(window_);
}

void GlContext::SetUp()
{
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
}

GLint GlContext::Bound()
{
    GLint name = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return name;
}
