// Saver: the running module instance the host drives, and the turning
// desktop it draws.
#pragma once

#include "content/datfile.h"
#include "content/texture.h"
#include "framework/bitmap.h"
#include "glview/glv.h"

#include <GL/glu.h>

#include <cstdint>
#include <vector>

struct Saver {
    std::vector<Texture*> textures;
    TBitmap* deskBitmap = nullptr;
    GLV* glView = nullptr;
    GLUquadric* quadric = nullptr;
    DatFile* dataFile = nullptr;
    std::int32_t triangleRate = 0;

    Saver() = default;
    // Releases the quadric, every texture first to last, the data file.
    ~Saver();
    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;

    void Start();
    void DrawFrame();
};

// Seconds since the previous call (0.01 on the first).
float FrameSeconds();

// The picture's angle `seconds` later: one degree per second, kept within
// [0, 360) so that a float still resolves the steps after days of turning.
float TurnedAngle(float angle, float seconds);
