// Texture on a real OpenGL context: lazy upload, Bind, Update, Release,
// destruction, DrawPixels, and what the GL texture object holds.
#include "content/texture.h"

#include "framework/bitmap.h"
#include "tests/content/gl_fixture.h"
#include "tests/support/exception_message.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <GL/gl.h>

#include <string>
#include <vector>

namespace {

class TextureGl : public GlFixture {
protected:
    // A 4 x 2 picture whose pixel (x, y) has red 40x + 1, green 100y + 2,
    // blue 7 (top row first).
    static void Fill(TBitmap& bitmap)
    {
        bitmap.SetPixelFormat(pf24bit);
        bitmap.SetSize(4, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) {
                std::uint8_t* p = bitmap.ScanLine(y) + 3 * x;
                p[0] = 7;
                p[1] = std::uint8_t(100 * y + 2);
                p[2] = std::uint8_t(40 * x + 1);
            }
    }

    // Level 0 of the texture bound on unit 0, read back from GL.
    static std::vector<std::uint8_t> ReadBack(const Texture& t)
    {
        std::vector<std::uint8_t> pixels(std::size_t(t.rgba.imageWidth) * t.rgba.imageHeight * 4, 0xCD);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // Overwrites the GL copy of the bound texture (Fill's 4 x 2) with zeros
    // behind the texture's back, then unbinds it and turns texturing off.
    static std::vector<std::uint8_t> ZeroTheGlCopy(const Texture& t)
    {
        std::vector<std::uint8_t> zeros(t.rgba.pixels.size(), 0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 4, 2, GL_RGBA, GL_UNSIGNED_BYTE, zeros.data());
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
        return zeros;
    }
};

TEST_F(TextureGl, FirstBindUploadsTheBottomRowFirst)
{
    TBitmap bitmap;
    Fill(bitmap);
    Texture t(bitmap, false, 0);
    EXPECT_FALSE(t.uploaded);

    t.Bind();
    ASSERT_TRUE(t.uploaded);
    EXPECT_TRUE(glIsTexture(t.glName));
    EXPECT_EQ(Bound(), GLint(t.glName));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));

    const std::vector<std::uint8_t> pixels = ReadBack(t);
    ASSERT_EQ(pixels, t.rgba.pixels);
    // GL's first row is the bitmap's bottom row: its pixel (1, 1).
    EXPECT_EQ(pixels[4], 41);
    EXPECT_EQ(pixels[5], 102);
    EXPECT_EQ(pixels[6], 7);
    EXPECT_EQ(pixels[7], 255);

    // Sampling counts rows from the top of the picture.
    const Vector3 topRight = t.SampleColor(0.9f, 0.1f);
    EXPECT_FLOAT_EQ(topRight.x, 121 / 255.0f);
    EXPECT_FLOAT_EQ(topRight.y, 2 / 255.0f);
}

TEST_F(TextureGl, UploadSetsRepeatLinearAndModulate)
{
    TBitmap bitmap;
    Fill(bitmap);
    for (bool mipmap : {false, true}) {
        SCOPED_TRACE(mipmap ? "mipmap" : "no mipmap");
        Texture t(bitmap, mipmap, 0);
        t.Bind();
        GLint value = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &value);
        EXPECT_EQ(value, GL_REPEAT);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &value);
        EXPECT_EQ(value, GL_REPEAT);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &value);
        EXPECT_EQ(value, GL_LINEAR);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &value);
        EXPECT_EQ(value, mipmap ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &value);
        EXPECT_EQ(value, GL_MODULATE);
        GLint levelOneWidth = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &levelOneWidth);
        EXPECT_EQ(levelOneWidth, mipmap ? 2 : 0);
    }
}

TEST_F(TextureGl, LaterBindsOnlyEnableAndBind)
{
    TBitmap bitmap;
    Fill(bitmap);
    Texture t(bitmap, false, 0);
    t.Bind();
    const GLuint first = t.glName;
    // A second upload would make a new object or restore the pixels.
    const std::vector<std::uint8_t> zeros = ZeroTheGlCopy(t);

    t.Bind();
    EXPECT_EQ(t.glName, first);
    EXPECT_EQ(Bound(), GLint(first));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(ReadBack(t), zeros);
}

TEST_F(TextureGl, UpdateSendsThePixelsAgain)
{
    TBitmap bitmap;
    Fill(bitmap);
    Texture t(bitmap, false, 0);

    t.Update();  // not yet uploaded: uploads, binds and enables
    ASSERT_TRUE(t.uploaded);
    EXPECT_EQ(Bound(), GLint(t.glName));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    const GLuint name = t.glName;

    ZeroTheGlCopy(t);
    t.Update();
    EXPECT_EQ(t.glName, name);
    EXPECT_EQ(Bound(), GLint(name));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(ReadBack(t), t.rgba.pixels);
}

TEST_F(TextureGl, BindAfterReleaseUploadsAgain)
{
    TBitmap bitmap;
    Fill(bitmap);
    Texture t(bitmap, false, 0);
    t.Bind();
    const GLuint first = t.glName;
    t.Release();
    EXPECT_FALSE(t.uploaded);
    EXPECT_FALSE(glIsTexture(first));

    t.Bind();
    ASSERT_TRUE(t.uploaded);
    EXPECT_TRUE(glIsTexture(t.glName));
    EXPECT_EQ(Bound(), GLint(t.glName));
    EXPECT_EQ(ReadBack(t), t.rgba.pixels);
}

TEST_F(TextureGl, DestructionDeletesOnlyAnUploadedTexture)
{
    TBitmap bitmap;
    Fill(bitmap);
    GLuint uploadedName = 0;
    {
        Texture t(bitmap, false, 0);
        t.Bind();
        uploadedName = t.glName;
    }
    EXPECT_FALSE(glIsTexture(uploadedName));

    // A texture never bound holds no GL object: its destruction must not
    // touch whatever texture its name field happens to hold.
    GLuint other = 0;
    glGenTextures(1, &other);
    glBindTexture(GL_TEXTURE_2D, other);
    {
        Texture t(bitmap, false, 0);
        t.glName = other;
    }
    EXPECT_TRUE(glIsTexture(other));
    glDeleteTextures(1, &other);
}

// GLU builds no mipmaps for a picture without pixels. The refusal names
// GLU's reason, and the failed upload leaves no texture object, nothing
// bound and texturing off; the texture can still be destroyed.
TEST_F(TextureGl, RefusedMipmapsRaiseAndLeaveNothingBehind)
{
    struct Case {
        int width, height;
    } cases[] = {{0, 0}, {4, 0}, {0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        TBitmap bitmap;
        bitmap.SetSize(c.width, c.height);
        Texture t(bitmap, true, 0);

        EXPECT_EQ(MessageOf([&] { t.Bind(); }), "gluBuild2DMipmaps failed: invalid value");
        EXPECT_FALSE(t.uploaded);
        EXPECT_NE(t.glName, 0u);              // the upload made a texture object...
        EXPECT_FALSE(glIsTexture(t.glName));  // ...and deleted it again
        EXPECT_EQ(Bound(), 0);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

TEST_F(TextureGl, DrawPixelsDrawsTheBufferAtTheRasterPosition)
{
    TBitmap bitmap;
    Fill(bitmap);
    Texture t(bitmap, false, 0);
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glRasterPos2f(-1, -1);  // the window's bottom-left pixel
    t.DrawPixels();

    std::vector<std::uint8_t> drawn(4 * 2 * 4, 0xCD);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 4, 2, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());
    for (std::size_t i = 0; i < drawn.size(); i += 4) {
        SCOPED_TRACE(i / 4);
        EXPECT_EQ(drawn[i], t.rgba.pixels[i]);
        EXPECT_EQ(drawn[i + 1], t.rgba.pixels[i + 1]);
        EXPECT_EQ(drawn[i + 2], t.rgba.pixels[i + 2]);
    }
}

}  // namespace
