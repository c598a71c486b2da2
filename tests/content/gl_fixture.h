// The content tests' fixture on the tests' GL window: one small window with
// a current context for a whole test program, and the texture binding it
// leaves between tests.
#pragma once

#include "tests/support/gl_window.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <GL/gl.h>

#include <memory>

class GlFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // Each test starts with nothing bound and texturing off.
    void SetUp() override;

    // The name of the texture bound on unit 0.
    static GLint Bound();

private:
    static std::unique_ptr<GlWindow> window_;
};
