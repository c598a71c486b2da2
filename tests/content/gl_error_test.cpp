// The GL error check on a real context: what it reports, and that reading
// an error clears it.
#include "content/gl_error.h"

#include "tests/content/gl_fixture.h"
#include "tests/support/exception_message.h"

#include <gtest/gtest.h>

#include <GL/glu.h>

namespace {

using GLErrorCheck = GlFixture;

TEST_F(GLErrorCheck, NamesThePendingErrorAndWhereItCameUp)
{
    struct Case {
        const char* what;
        void (*provoke)();
        const char* message;
    } cases[] = {
        {"nothing pending", [] {}, "(no exception)"},
        {"an unknown capability", [] { glEnable(0x7777); }, "OpenGL error after the step: invalid enumerant"},
        {"a negative texture width",
         [] { glTexImage2D(GL_TEXTURE_2D, 0, 4, -1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr); },
         "OpenGL error after the step: invalid value"},
        {"glEnd without glBegin", [] { glEnd(); }, "OpenGL error after the step: invalid operation"},
    };
    // The provoking calls are captureless lambdas, so they fit a plain function pointer. Each
    // leaves one pending GL error, except the first, which leaves none and expects the text for a
    // step that threw nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.provoke();
        EXPECT_EQ(MessageOf([] { CheckGLError("the step"); }), c.message);
        // The check must have consumed the error, or it would still be pending when the next case
        // runs.
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

TEST_F(GLErrorCheck, ReasonsOfGluAndOfCodesItDoesNotKnow)
{
    EXPECT_EQ(GLErrorReason(GLU_INVALID_VALUE), "invalid value");
    EXPECT_EQ(GLErrorReason(GLU_OUT_OF_MEMORY), "out of memory");
    // A code without a known reason is given in decimal: 0x7777 is 30583.
    EXPECT_EQ(GLErrorReason(0x7777), "error 30583");
}

}  // namespace
