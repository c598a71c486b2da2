// Texture: the GL side. The pixel conversion lives in rgba_image.cpp.
#include "content/texture.h"

#include "content/gl_error.h"
#include "content/rgba_image.h"
#include "framework/sysutils.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

Texture::Texture(TBitmap& bitmap, bool mipmap_, int alphaMode) : mipmap(mipmap_)
{
    // The pixels are copied into rgba and no GL call is made, so the bitmap isn't needed
    // afterwards and the texture object can wait for the first Bind.
    bitmap.Dormant();
    ConvertToRgba(bitmap, alphaMode, rgba);
}

Texture::~Texture()
{
    // A texture that was never uploaded makes no GL call here; an uploaded one needs its context
    // current.
    if (uploaded) Release();
}

void Texture::Upload()
{
    // Overwrites glName, so Bind and Update come here only while uploaded is false.
    glGenTextures(1, &glName);
    glBindTexture(GL_TEXTURE_2D, glName);
    try {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // GL's default minifying filter expects mipmaps; with level 0 alone the texture would be
        // incomplete, hence plain GL_LINEAR.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmap ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GLfloat(GL_MODULATE));
        const GLsizei width = GLsizei(rgba.imageWidth), height = GLsizei(rgba.imageHeight);
        if (mipmap) {
            // Returns zero on success, otherwise a GLU error code, which GLErrorReason can put
            // into words.
            const GLint refused = gluBuild2DMipmaps(GL_TEXTURE_2D, 4, width, height, GL_RGBA,
                                                    GL_UNSIGNED_BYTE, rgba.pixels.data());
            if (refused) throw Exception("gluBuild2DMipmaps failed: " + GLErrorReason(GLenum(refused)));
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, 4, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         rgba.pixels.data());
        }
        DebugCheckGLError("the texture upload");
    } catch (...) {
        // A failed upload leaves no texture object behind; deleting the bound
        // object also leaves nothing bound.
        glDeleteTextures(1, &glName);
        throw;
    }
    // Set last, so after a failure the destructor deletes nothing and the next Bind tries again.
    uploaded = true;
}

void Texture::Release()
{
    // rgba stays, so a later Bind can upload the same pixels again.
    glDeleteTextures(1, &glName);
    uploaded = false;
}

void Texture::Update()
{
    if (uploaded) {
        glBindTexture(GL_TEXTURE_2D, glName);
        glEnable(GL_TEXTURE_2D);
        // Writes into the storage made by Upload, so rgba must keep its dimensions.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GLsizei(rgba.imageWidth), GLsizei(rgba.imageHeight), GL_RGBA,
                        GL_UNSIGNED_BYTE, rgba.pixels.data());
        DebugCheckGLError("the texture update");
    } else {
        Upload();
        glBindTexture(GL_TEXTURE_2D, glName);
        glEnable(GL_TEXTURE_2D);
    }
}

void Texture::Bind()
{
    if (!uploaded) Upload();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, glName);
}

void Texture::DrawPixels()
{
    // glDrawPixels takes the bottom row first, as rgba holds it, and draws from the current raster
    // position.
    glDrawPixels(GLsizei(rgba.imageWidth), GLsizei(rgba.imageHeight), GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.pixels.data());
}

Vector3 Texture::SampleColor(float u, float v)
{
    return SampleRgba(rgba, u, v);
}
