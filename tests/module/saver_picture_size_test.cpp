// The turning desktop's picture at its own resolution, for screens of
// several shapes, on the GL this program runs with (ctest runs it three
// times: as the GL is, with textures of any size; as one without them and
// without its own mipmap generation; and as an OpenGL 1.1 that takes no
// pixels blue first either, see CMakeLists.txt), each also under a smaller
// GL_MAX_TEXTURE_SIZE. Each case checks the texture's size, its
// coordinates, and what the drawn, unturned quad shows; the colours also
// as the GL holds them, in the picture's own order or swapped for a GL
// without GL_BGRA_EXT.
#include "module/saver.h"

#include "framework/bitmap.h"
#include "glview/texture_limits.h"

#include "tests/module/quadrant_desktop.h"
#include "tests/support/gl_window.h"
#include "tests/support/test_clock.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

bool Near(Rgb a, Rgb b)
{
    return std::abs(a.r - b.r) <= 12 && std::abs(a.g - b.g) <= 12 && std::abs(a.b - b.b) <= 12;
}

struct Size {
    int width, height;
};

struct Case {
    Size screen;
    int maxSize;   // the GL's own when 0
    bool anySize;  // the case is for a GL that takes textures of any size, or for one that does not
    Size picture;  // as it goes into the texture
    Size texture;
};

const Case kCases[] = {
    // Textures of any size: the picture's own, halved where the GL's
    // largest is smaller, never below a longer side of 1024.
    {{1024, 768}, 0, true, {1024, 768}, {1024, 768}},
    {{1920, 1080}, 0, true, {1920, 1080}, {1920, 1080}},
    {{1366, 768}, 0, true, {1366, 768}, {1366, 768}},
    {{3840, 2160}, 0, true, {3840, 2160}, {3840, 2160}},
    {{1080, 1920}, 0, true, {1080, 1920}, {1080, 1920}},
    {{3840, 2160}, 2048, true, {1920, 1080}, {1920, 1080}},
    {{1080, 1920}, 2048, true, {1080, 1920}, {1080, 1920}},
    {{1920, 1080}, 1024, true, {1024, 576}, {1024, 576}},
    {{1366, 768}, 1024, true, {1024, 575}, {1024, 575}},
    {{3840, 2160}, 1024, true, {1024, 576}, {1024, 576}},
    {{1080, 1920}, 1024, true, {576, 1024}, {576, 1024}},
    // Powers of two only: the smallest that holds the picture, which fills
    // its top-left corner.
    {{1024, 768}, 0, false, {1024, 768}, {1024, 1024}},
    {{1920, 1080}, 0, false, {1920, 1080}, {2048, 2048}},
    {{1366, 768}, 0, false, {1366, 768}, {2048, 1024}},
    {{3840, 2160}, 0, false, {3840, 2160}, {4096, 4096}},
    {{1080, 1920}, 0, false, {1080, 1920}, {2048, 2048}},
    {{3840, 2160}, 2048, false, {1920, 1080}, {2048, 2048}},
    {{1920, 1080}, 1024, false, {1024, 576}, {1024, 1024}},
    {{1080, 1920}, 1024, false, {576, 1024}, {1024, 1024}},
};

// The colour shown at a point of the picture, (u, v) in 0..1 from its
// top-left corner, on a view of the picture's own shape.
Rgb ShownAt(const GlWindow& w, const std::vector<Rgb>& frame, double u, double v)
{
    // The picture is 3 of the view's 2 x 3.22 x tan 25 degrees high.
    const double share = 3.0 / (2 * 3.22 * std::tan(25.0 * 3.14159265358979 / 180.0));
    const int x = int(w.Width() * (0.5 + (u - 0.5) * share));
    const int y = int(w.Height() * (0.5 + (v - 0.5) * share));
    return w.At(frame, x, y);
}

// The unturned picture as the view shows it: each quadrant in its colour,
// up to its corners.
void ExpectQuadrantsShown(const GlWindow& window, Saver& saver, TestClock& clock)
{
    clock.SetTick(1000);
    saver.DrawFrameAt(0);
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    const std::vector<Rgb> shown = window.ReadShown();
    const struct {
        const char* where;
        double u, v;
        Rgb colour;
    } probes[] = {{"top left", 0.25, 0.25, Red},
                  {"top right", 0.75, 0.25, Green},
                  {"bottom left", 0.25, 0.75, Blue},
                  {"bottom right", 0.75, 0.75, Yellow},
                  {"top left corner", 0.02, 0.02, Red},
                  {"top right corner", 0.98, 0.02, Green},
                  {"bottom left corner", 0.02, 0.98, Blue},
                  {"bottom right corner", 0.98, 0.98, Yellow}};
    for (const auto& p : probes) {
        const Rgb seen = ShownAt(window, shown, p.u, p.v);
        EXPECT_TRUE(Near(seen, p.colour))
            << p.where << ": " << Show(seen) << " instead of " << Show(p.colour);
    }
}

// One level of the bound texture as the GL holds it, read back red first.
struct TextureLevel {
    explicit TextureLevel(GLint level)
    {
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
        texels.resize(std::size_t(width) * std::size_t(height) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    }
    Rgb At(int x, int y) const
    {
        const std::uint8_t* t = &texels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
        return {t[0], t[1], t[2]};
    }
    GLint width = 0, height = 0;
    std::vector<std::uint8_t> texels;
};

// The picture's quadrants in their colours at level 0 and at the smaller
// levels made from it, wherever a level still has a texel inside each
// quadrant; the texture's far corner, beyond a picture that does not fill
// it, black.
void ExpectQuadrantsHeld(const DesktopTexture& picture)
{
    glBindTexture(GL_TEXTURE_2D, picture.Name());
    const TexturePlan& plan = picture.Plan();
    int pictureWidth = plan.pictureWidth, pictureHeight = plan.pictureHeight;
    for (GLint level = 0; pictureWidth >= 8 && pictureHeight >= 8; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const TextureLevel held(level);
        const struct {
            const char* where;
            int x, y;
            Rgb colour;
        } probes[] = {{"top left", pictureWidth / 4, pictureHeight / 4, Red},
                      {"top right", pictureWidth * 3 / 4, pictureHeight / 4, Green},
                      {"bottom left", pictureWidth / 4, pictureHeight * 3 / 4, Blue},
                      {"bottom right", pictureWidth * 3 / 4, pictureHeight * 3 / 4, Yellow}};
        for (const auto& p : probes) {
            const Rgb texel = held.At(p.x, p.y);
            EXPECT_TRUE(Near(texel, p.colour))
                << p.where << ": " << Show(texel) << " instead of " << Show(p.colour);
        }
        if (pictureWidth < held.width && pictureHeight < held.height) {
            const Rgb corner = held.At(held.width - 1, held.height - 1);
            EXPECT_TRUE(Near(corner, Rgb{0, 0, 0})) << "beyond the picture: " << Show(corner);
        }
        if (!picture.Mipmapped()) break;
        pictureWidth = std::max(1, pictureWidth / 2);
        pictureHeight = std::max(1, pictureHeight / 2);
    }
}

// Whether Mesa's override of the extensions takes `name` away.
bool TakenAway(const char* name)
{
    const char* override = std::getenv("MESA_EXTENSION_OVERRIDE");
    return override && std::string(override).find(std::string("-") + name) != std::string::npos;
}

TEST(PictureSize, EveryScreenShapeAsFarAsTheGLAllows)
{
    GlWindow probe(64, 64);
    const TextureLimits own = TextureLimitsOf(probe.View());
    std::printf("the GL: %s, textures up to %d, %s, %s, %s\n",
                reinterpret_cast<const char*>(glGetString(GL_VERSION)), own.maxSize,
                own.anySize ? "of any size" : "powers of two only",
                own.generatesMipmaps ? "makes mipmaps" : "makes no mipmaps",
                own.takesBgra ? "takes pixels blue first" : "takes pixels red first only");
    // The runs under Mesa's overrides must really have the GL they ask for.
    if (TakenAway("GL_ARB_texture_non_power_of_two")) {
        ASSERT_FALSE(own.anySize) << "the GL still offers textures of any size";
    }
    if (TakenAway("GL_SGIS_generate_mipmap")) {
        ASSERT_FALSE(own.generatesMipmaps) << "the GL still makes mipmaps of its own";
    }
    if (TakenAway("GL_EXT_bgra")) {
        ASSERT_FALSE(own.takesBgra) << "the GL still takes pixels blue first";
    }
    ASSERT_GE(own.maxSize, 4096);

    for (const Case& c : kCases) {
        if (c.anySize != own.anySize) continue;
        SCOPED_TRACE(std::to_string(c.screen.width) + " x " + std::to_string(c.screen.height) + ", largest " +
                     std::to_string(c.maxSize ? c.maxSize : own.maxSize));
        // A view of the screen's shape, at most 640 x 480: the picture
        // fills it, drawn smaller than its own size.
        const double aspect = double(c.screen.width) / c.screen.height;
        const int viewWidth = aspect >= 4.0 / 3.0 ? 640 : int(480 * aspect + 0.5);
        const int viewHeight = aspect >= 4.0 / 3.0 ? int(640 / aspect + 0.5) : 480;
        GlWindow window(viewWidth, viewHeight);
        TestClock clock;
        Saver saver(window.View(), QuadrantDesktop(c.screen.width, c.screen.height), float(aspect), 0,
                    nullptr, clock.Ticks());
        TextureLimits limits = own;
        if (c.maxSize) limits.maxSize = c.maxSize;
        saver.Start(limits);
        ASSERT_NE(saver.Picture(), nullptr);
        const DesktopTexture& picture = *saver.Picture();

        const TexturePlan& plan = picture.Plan();
        EXPECT_EQ(plan.pictureWidth, c.picture.width);
        EXPECT_EQ(plan.pictureHeight, c.picture.height);
        EXPECT_EQ(plan.textureWidth, c.texture.width);
        EXPECT_EQ(plan.textureHeight, c.texture.height);
        GLint width = 0, height = 0;
        glBindTexture(GL_TEXTURE_2D, picture.Name());
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        EXPECT_EQ(width, c.texture.width);
        EXPECT_EQ(height, c.texture.height);
        EXPECT_FLOAT_EQ(picture.Right(), float(c.picture.width) / float(c.texture.width));
        EXPECT_FLOAT_EQ(picture.Bottom(), float(c.picture.height) / float(c.texture.height));

        // Drawn smaller than its own size: mipmapped, every level made.
        EXPECT_TRUE(picture.Mipmapped());
        GLint smallest = 0;
        GLint level = 0;
        for (int side = std::max(c.texture.width, c.texture.height); side > 1; side /= 2) ++level;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &smallest);
        EXPECT_EQ(smallest, 1) << "no level " << level;

        EXPECT_EQ(picture.PixelFormat(), own.takesBgra ? GLenum(GL_BGRA_EXT) : GLenum(GL_RGBA));
        ExpectQuadrantsShown(window, saver, clock);
    }
}

// A GL that takes no pixels blue first gets them red first, swapped once in
// the picture's own memory: with textures of any size, and in the corner
// of a power-of-two texture, its smaller levels made by the GL or, from the
// swapped picture, by the texture itself.
TEST(PictureSize, AGLWithoutBgraGetsThePictureRedFirst)
{
    GlWindow probe(64, 64);
    const TextureLimits own = TextureLimitsOf(probe.View());
    const struct {
        const char* what;
        bool anySize, generatesMipmaps;
        Size screen;
    } cases[] = {{"any size", true, true, {1920, 1080}},
                 {"powers of two, the GL's mipmaps", false, true, {1366, 768}},
                 {"powers of two, the texture's own mipmaps", false, false, {1920, 1080}}};
    for (const auto& c : cases) {
        if (c.anySize && !own.anySize) continue;
        if (c.generatesMipmaps && !own.generatesMipmaps) continue;
        SCOPED_TRACE(c.what);
        const float aspect = float(c.screen.width) / float(c.screen.height);
        GlWindow window(640, int(640 / aspect + 0.5f));
        TestClock clock;
        Saver saver(window.View(), QuadrantDesktop(c.screen.width, c.screen.height), aspect, 0, nullptr,
                    clock.Ticks());
        TextureLimits limits = own;
        limits.anySize = c.anySize;
        limits.generatesMipmaps = c.generatesMipmaps;
        limits.takesBgra = false;
        saver.Start(limits);
        ASSERT_NE(saver.Picture(), nullptr);
        const DesktopTexture& picture = *saver.Picture();
        EXPECT_EQ(picture.PixelFormat(), GLenum(GL_RGBA));
        EXPECT_TRUE(picture.Mipmapped());
        EXPECT_EQ(picture.Plan().textureWidth == c.screen.width, c.anySize);
        ExpectQuadrantsHeld(picture);
        ExpectQuadrantsShown(window, saver, clock);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

// Near one for one the picture keeps its sharpness: linear filtering and no
// smaller levels.
TEST(PictureSize, NearOneForOneItIsNotMipmapped)
{
    GlWindow window(1024, 768);
    const TestClock clock;
    Saver saver(window.View(), QuadrantDesktop(1024, 768), 4.0f / 3.0f, 0, nullptr, clock.Ticks());
    saver.Start();
    ASSERT_NE(saver.Picture(), nullptr);
    EXPECT_FALSE(saver.Picture()->Mipmapped());
    glBindTexture(GL_TEXTURE_2D, saver.Picture()->Name());
    GLint filter = 0, levelOne = -1;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &levelOne);
    EXPECT_EQ(filter, GL_LINEAR);
    EXPECT_EQ(levelOne, 0);
}

// A desktop wider than the view is drawn narrowed to the view's width, and
// so less high than the view: the filtering follows the height it is drawn
// at. A 1280 x 720 desktop on a 1024 x 768 view is 575 rows high there.
TEST(PictureSize, ANarrowedPictureIsFilteredForTheHeightItIsDrawnAt)
{
    const struct {
        int width, height;
        bool mipmapped;
    } cases[] = {{1280, 720, true}, {1024, 576, false}};
    GlWindow window(1024, 768);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        TestClock clock;
        Saver saver(window.View(), QuadrantDesktop(c.width, c.height), float(c.width) / float(c.height), 0,
                    nullptr, clock.Ticks());
        saver.Start();
        ASSERT_NE(saver.Picture(), nullptr);
        EXPECT_EQ(saver.Picture()->Mipmapped(), c.mipmapped);
        glBindTexture(GL_TEXTURE_2D, saver.Picture()->Name());
        GLint filter = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        EXPECT_EQ(filter, c.mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    }
}

}  // namespace
