// Saver: the running module instance the host drives, and the turning
// desktop it draws.
#pragma once

#include "content/datfile.h"
#include "content/texture.h"
#include "framework/bitmap.h"
#include "glview/gl_view.h"

#include <windows.h>

#include <GL/glu.h>

#include <cstdint>
#include <memory>
#include <vector>

struct QuadricDeleter {
    void operator()(GLUquadric* quadric) const { gluDeleteQuadric(quadric); }
};

struct Saver {
    std::vector<std::unique_ptr<Texture>> textures;
    TBitmap* deskBitmap = nullptr;  // the host's
    GlView* glView = nullptr;       // the host's
    std::unique_ptr<GLUquadric, QuadricDeleter> quadric;
    std::unique_ptr<DatFile> dataFile;
    std::int32_t triangleRate = 0;
    // The captured screen's width over its height. The picture keeps these
    // proportions whatever the view's: it spans y from -1.5 to 1.5 and x
    // from -1.5 times this to 1.5 times this (-2 to 2 for a 4:3 screen).
    float desktopAspect = 4.0f / 3.0f;

    // Accumulated rotation of the desktop picture, in degrees.
    float rotationAngle = 0.0f;
    // The tick count at the end of the previous FrameSeconds call; 0 before the first.
    std::uint32_t lastFrameTick = 0;
    // The millisecond tick count, read once per frame.
    std::uint32_t (*tickCount)();

    explicit Saver(std::uint32_t (*ticks)()) : tickCount(ticks) {}
    // Releases the quadric, every texture first to last, the data file.
    ~Saver();
    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;

    void Start();
    void DrawFrame();
    // Seconds since the previous call (0.01 on the first).
    float FrameSeconds();
};

// The picture's angle `seconds` later: one degree per second, kept within
// [0, 360) so that a float still resolves the steps after days of turning.
float TurnedAngle(float angle, float seconds);
