// A hidden window with a current WGL context for a whole test program, and
// the texture binding it leaves between tests.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <GL/gl.h>

class GlContext : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // Each test starts with nothing bound and texturing off.
    void SetUp() override;

    // The name of the texture bound on unit 0.
    static GLint Bound();

private:
    static HWND window_;
    static HDC dc_;
    static HGLRC context_;
};
