// Texture: a bitmap's pixels as RGBA, bottom row first, and the OpenGL
// texture object made from them on first Bind. Windows only (OpenGL).
#pragma once

#include "content/rgba_image.h"
#include "framework/bitmap.h"
#include "shared/vector3.h"

class Texture {
public:
    // Copies the bitmap's pixels (24, 32 or 8 bits per pixel); alphaMode 0
    // gives alpha 255, 1, 2 and 3 the red, green or blue value, others 255.
    Texture(TBitmap& bitmap, bool mipmap, int alphaMode);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Raises Exception "gluBuild2DMipmaps failed: <reason>" when GLU refuses
    // the picture; a failed upload leaves no texture object and nothing bound.
    void Upload();
    void Release();
    void Update();
    void Bind();
    void DrawPixels();
    Vector3 SampleColor(float u, float v);

    unsigned int glName = 0;
    bool mipmap;
    RgbaImage rgba;
    bool uploaded = false;
};
