// DesktopTexture: a captured desktop as one OpenGL texture at the picture's
// own resolution, as far as the GL allows (content/texture_plan.h), made
// once from the picture, which it then lets go of: from then on the GL
// holds the only copy. Windows only (OpenGL).
//
// Unlike Texture (the intro's pictures), it keeps no pixels of its own: it
// has no sub-image updates, pixel drawing or colour sampling.
#pragma once

#include "content/texture_plan.h"
#include "framework/bitmap.h"

#include <windows.h>

#include <GL/gl.h>

#include <memory>

class DesktopTexture {
public:
    // Makes the texture on the current context from `picture` (32 bits per
    // pixel), which is drawn `drawnHeight` pixels high: mipmapped when that
    // is well below the picture's own height, with linear filtering near
    // one for one. A picture too large for the GL is made smaller first,
    // and for a GL that takes no pixels blue first its colours are put red
    // first, both in its own memory. Raises Exception "OpenGL error after the desktop
    // texture's upload: <reason>" when even the smallest texture cannot be
    // made; it leaves no texture object then.
    DesktopTexture(std::unique_ptr<TBitmap> picture, int drawnHeight, const TextureLimits& limits);
    ~DesktopTexture();
    DesktopTexture(const DesktopTexture&) = delete;
    DesktopTexture& operator=(const DesktopTexture&) = delete;

    // Enables texturing and binds the texture on the active unit.
    void Bind() const;

    // The texture coordinates of the picture's right and bottom edges; its
    // left and top edges are at 0 (the texture holds the rows top first).
    float Right() const { return float(plan_.pictureWidth) / float(plan_.textureWidth); }
    float Bottom() const { return float(plan_.pictureHeight) / float(plan_.textureHeight); }

    const TexturePlan& Plan() const { return plan_; }
    bool Mipmapped() const { return mipmapped_; }
    GLuint Name() const { return name_; }
    // The order of the colours it sent the pixels in: GL_BGRA_EXT, the
    // capture's own, or GL_RGBA.
    GLenum PixelFormat() const { return pixelFormat_; }

private:
    GLenum pixelFormat_;
    TexturePlan plan_{};
    bool mipmapped_ = false;
    GLuint name_ = 0;
};
