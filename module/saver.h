// Saver: the running module instance the host drives, and the turning
// desktop it draws.
#pragma once

#include "content/datfile.h"
#include "content/desktop_texture.h"
#include "framework/bitmap.h"
#include "glview/gl_view.h"

#include <windows.h>

#include <GL/glu.h>

#include <cstdint>
#include <functional>
#include <memory>

struct QuadricDeleter {
    void operator()(GLUquadric* quadric) const { gluDeleteQuadric(quadric); }
};

class Saver {
public:
    // What it draws with: the host's view, which must outlive it; the
    // desktop picture at the screen's own resolution, none for a module that
    // does not show the desktop; the captured screen's width over its
    // height; the measured triangle rate; the module's data file, when there
    // is one; and the millisecond tick count, read once per frame. Makes its
    // own quadric.
    Saver(GlView& view, std::unique_ptr<TBitmap> desktop, float desktopAspect, std::int32_t triangleRate,
          std::unique_ptr<DatFile> dataFile, std::function<std::uint32_t()> tickCount);
    // Releases the quadric, the desktop's texture, the data file.
    ~Saver();
    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;

    // Makes the desktop's texture on the view's context, which must be
    // current, and lets go of the picture: from then on the GL holds it.
    void Start();
    // The same for a GL that takes what `limits` say, less than it may
    // report of itself.
    void Start(const TextureLimits& limits);
    // Turns the picture by the time since the previous frame and draws it.
    void DrawFrame();
    // Draws the picture at `angle` (degrees), the angle another Saver's
    // clock gave: the other monitors turn with the primary one.
    void DrawFrameAt(float angle);
    // Seconds since the previous call (0.01 on the first).
    float FrameSeconds();

    const GlView& View() const { return view_; }
    // The picture until Start has made it a texture; none after.
    const TBitmap* Desktop() const { return desktop_.get(); }
    GLUquadric* Quadric() const { return quadric_.get(); }
    std::int32_t TriangleRate() const { return triangleRate_; }
    const DatFile* DataFile() const { return dataFile_.get(); }
    // The desktop's texture once started; none before, or without a picture.
    const DesktopTexture* Picture() const { return picture_.get(); }
    float RotationAngle() const { return rotationAngle_; }
    std::uint32_t LastFrameTick() const { return lastFrameTick_; }

private:
    void Draw();

    GlView& view_;
    std::unique_ptr<TBitmap> desktop_;
    // The picture keeps these proportions whatever the view's: it spans y
    // from -1.5 to 1.5 and x from -1.5 times this to 1.5 times this (-2 to 2
    // for a 4:3 screen), made smaller alike where that is wider than the
    // view.
    const float desktopAspect_;
    const std::int32_t triangleRate_;
    std::unique_ptr<DatFile> dataFile_;
    const std::function<std::uint32_t()> tickCount_;
    std::unique_ptr<GLUquadric, QuadricDeleter> quadric_;
    std::unique_ptr<DesktopTexture> picture_;
    // Accumulated rotation of the desktop picture, in degrees.
    float rotationAngle_ = 0.0f;
    // The tick count at the end of the previous FrameSeconds call; 0 before the first.
    std::uint32_t lastFrameTick_ = 0;
};

// The picture's angle `seconds` later: one degree per second, kept within
// [0, 360) so that a float still resolves the steps after days of turning.
float TurnedAngle(float angle, float seconds);
