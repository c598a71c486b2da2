#include "content/desktop_texture.h"

#include "content/gl_error.h"
#include "content/picture_rows.h"
#include "framework/sysutils.h"

#include <GL/glext.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// A proxy texture's answer: whether the GL could make a texture of this size
// from pixels in `format`.
bool ProxyTakes(int width, int height, GLenum format)
{
    glTexImage2D(GL_PROXY_TEXTURE_2D, 0, GL_RGB8, width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    GLint madeWidth = 0;
    glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &madeWidth);
    return madeWidth != 0;
}

void ClearErrors()
{
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {}
}

// Black over an area of a level that the picture leaves free, so that
// filtering at the picture's edges, and the smaller levels made from this
// one, take black from there, as around the picture on the screen. Black
// is black in either order of the colours.
void Blacken(GLint level, int x, int y, int width, int height, GLenum format)
{
    if (width <= 0 || height <= 0) return;
    const int rowsAtOnce = std::clamp(64 * 1024 / width, 1, height);
    const std::vector<std::uint8_t> black(std::size_t(width) * std::size_t(rowsAtOnce) * 4, 0);
    for (int row = 0; row < height; row += rowsAtOnce)
        glTexSubImage2D(GL_TEXTURE_2D, level, x, y + row, width, std::min(rowsAtOnce, height - row), format,
                        GL_UNSIGNED_BYTE, black.data());
}

// One level: the picture's rows, whose pixels are in `format`, in the
// top-left corner of a texture level of `width` x `height`, the rest black.
// With `generate`, the GL makes the smaller levels from this one as it
// takes the picture.
void UploadLevel(GLint level, int width, int height, const PictureRows& rows, GLenum format, bool generate)
{
    if (width == rows.width && height == rows.height) {
        if (generate) glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, rows.stride / 4);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGB8, width, height, 0, format, GL_UNSIGNED_BYTE, rows.bits);
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGB8, width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    Blacken(level, rows.width, 0, width - rows.width, rows.height, format);
    Blacken(level, 0, rows.height, width, height - rows.height, format);
    // Last, so that the smaller levels are made once, with the picture in.
    if (generate) glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rows.stride / 4);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, rows.width, rows.height, format, GL_UNSIGNED_BYTE, rows.bits);
}

// Every level the texture needs into the bound texture object; the error
// of the full-size level, which may be retried with a smaller picture.
// Without the GL's own mipmap generation the smaller levels are made here,
// each from the one before, in the picture's own memory (the box filter
// takes either order of the colours): a failure among them cannot be
// retried and raises.
GLenum UploadLevels(const TexturePlan& plan, PictureRows rows, GLenum format, bool mipmapped,
                    bool generatesMipmaps)
{
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    UploadLevel(0, plan.textureWidth, plan.textureHeight, rows, format, mipmapped && generatesMipmaps);
    const GLenum error = glGetError();
    GLenum smallerLevelsError = GL_NO_ERROR;
    if (error == GL_NO_ERROR && mipmapped && !generatesMipmaps) {
        int width = plan.textureWidth, height = plan.textureHeight;
        for (GLint level = 1; width > 1 || height > 1; ++level) {
            width = std::max(1, width / 2);
            height = std::max(1, height / 2);
            rows = ShrinkInPlace(rows, std::max(1, rows.width / 2), std::max(1, rows.height / 2));
            UploadLevel(level, width, height, rows, format, false);
        }
        smallerLevelsError = glGetError();
    }
    glPopClientAttrib();
    if (smallerLevelsError != GL_NO_ERROR)
        throw Exception("OpenGL error after the desktop texture's upload: " +
                        GLErrorReason(smallerLevelsError));
    return error;
}

}  // namespace

DesktopTexture::DesktopTexture(std::unique_ptr<TBitmap> picture, int drawnHeight, const TextureLimits& limits)
    : pixelFormat_(limits.takesBgra ? GLenum(GL_BGRA_EXT) : GLenum(GL_RGBA))
{
    PictureRows rows = RowsOf(*picture);
    mipmapped_ = NeedsMipmaps(rows.height, drawnHeight);

    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GLfloat(GL_MODULATE));

    const GLenum format = pixelFormat_;
    plan_ = PlanTexture(rows.width, rows.height, limits,
                        [format](int width, int height) { return ProxyTakes(width, height, format); });
    const auto fitToPlan = [&] {
        if (plan_.pictureWidth != rows.width || plan_.pictureHeight != rows.height)
            rows = ShrinkInPlace(rows, plan_.pictureWidth, plan_.pictureHeight);
    };
    fitToPlan();
    // Once, at the picture's size in the texture: a smaller one made later
    // keeps the order of the colours.
    if (format == GL_RGBA) SwapRedAndBlue(rows);
    for (;;) {
        ClearErrors();
        GLenum error;
        try {
            error = UploadLevels(plan_, rows, format, mipmapped_, limits.generatesMipmaps);
        } catch (...) {
            glDeleteTextures(1, &name_);
            throw;
        }
        if (error == GL_NO_ERROR) break;
        const std::optional<TexturePlan> halved =
            error == GL_OUT_OF_MEMORY ? HalvedPlan(plan_, limits) : std::nullopt;
        if (!halved) {
            glDeleteTextures(1, &name_);
            throw Exception("OpenGL error after the desktop texture's upload: " + GLErrorReason(error));
        }
        plan_ = *halved;
        fitToPlan();
    }
    picture.reset();
}

DesktopTexture::~DesktopTexture()
{
    glDeleteTextures(1, &name_);
}

void DesktopTexture::Bind() const
{
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, name_);
}
