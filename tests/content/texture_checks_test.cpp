// The texture as a build with assertions has it: a GL error in an upload or
// an update raises, naming the step, and a failed upload leaves no texture
// object behind. This program is built without NDEBUG whatever the build
// type, together with its own copy of the texture's code.
#include "content/texture.h"

#include "framework/bitmap.h"
#include "tests/content/gl_fixture.h"
#include "tests/support/exception_message.h"

#include <gtest/gtest.h>

#ifdef NDEBUG
#error "the checks under test exist only without NDEBUG"
#endif

namespace {

using TextureChecks = GlFixture;

GLint MaxTextureSize()
{
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

TEST_F(TextureChecks, AnUploadGLRefusesRaisesAndLeavesNothingBehind)
{
    TBitmap bitmap;
    bitmap.SetSize(MaxTextureSize() + 1, 1);
    Texture t(bitmap, false, 0);

    EXPECT_EQ(MessageOf([&] { t.Bind(); }), "OpenGL error after the texture upload: invalid value");
    EXPECT_FALSE(t.uploaded);
    EXPECT_NE(t.glName, 0u);
    EXPECT_FALSE(glIsTexture(t.glName));
    EXPECT_EQ(Bound(), 0);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(TextureChecks, AnUpdateGLRefusesRaisesAndKeepsTheTexture)
{
    TBitmap bitmap;
    bitmap.SetSize(4, 2);
    Texture t(bitmap, false, 0);
    EXPECT_EQ(MessageOf([&] { t.Bind(); }), "(no exception)");
    ASSERT_TRUE(t.uploaded);
    // Behind the texture's back its object shrinks to one texel, which the
    // update's 4 x 2 pixels no longer fit.
    const GLubyte texel[4] = {};
    glTexImage2D(GL_TEXTURE_2D, 0, 4, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);

    EXPECT_EQ(MessageOf([&] { t.Update(); }), "OpenGL error after the texture update: invalid value");
    EXPECT_TRUE(t.uploaded);
    EXPECT_TRUE(glIsTexture(t.glName));
}

}  // namespace
