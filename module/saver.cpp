// The Saver and the turning desktop: the captured desktop as a quad of the
// screen's own proportions that turns counter-clockwise at one degree per
// second on black.

#include "module/saver.h"

#include "glview/texture_limits.h"
#include "shared/frame_step.h"

#include <GL/gl.h>

#include <utility>

namespace {

// The picture spans y from -1.5 to 1.5 in the plane z = 0, seen from 3.22
// away with a vertical field of view of 50 degrees: 3 of the view's 3.003.
constexpr double kPictureShare = 3.0 / (2 * 3.22 * 0.46630765815499858);  // tan 25 degrees

}  // namespace

Saver::Saver(GlView& view, std::unique_ptr<TBitmap> desktop, float desktopAspect, std::int32_t triangleRate,
             std::unique_ptr<DatFile> dataFile, std::function<std::uint32_t()> tickCount)
    : view_(view), desktop_(std::move(desktop)), desktopAspect_(desktopAspect), triangleRate_(triangleRate),
      dataFile_(std::move(dataFile)), tickCount_(std::move(tickCount)), quadric_(gluNewQuadric())
{}

// Spelled out: by themselves the members would go last declared first.
Saver::~Saver()
{
    quadric_.reset();
    picture_.reset();
    dataFile_.reset();
}

void Saver::Start()
{
    Start(TextureLimitsOf(view_));
}

void Saver::Start(const TextureLimits& limits)
{
    if (!desktop_) return;
    const int drawnHeight = int(view_.hostControl->ClientHeight() * kPictureShare + 0.5);
    picture_ = std::make_unique<DesktopTexture>(std::move(desktop_), drawnHeight, limits);
}

float Saver::FrameSeconds()
{
    return FrameStep(lastFrameTick_, tickCount_(),
                     [](std::uint32_t elapsed) { return float(elapsed * 0.001); });
}

float TurnedAngle(float angle, float seconds)
{
    angle += seconds;
    while (angle >= 360.0f) angle -= 360.0f;
    return angle;
}

void Saver::DrawFrame()
{
    rotationAngle_ = TurnedAngle(rotationAngle_, FrameSeconds());
    Draw();
}

void Saver::DrawFrameAt(float angle)
{
    rotationAngle_ = angle;
    Draw();
}

void Saver::Draw()
{
    glClear(GL_COLOR_BUFFER_BIT);
    if (picture_) {
        glLoadIdentity();
        gluLookAt(0, 0, 3.22, 0, 0, 0, 0, 1, 0);
        picture_->Bind();
        glColor4f(1, 1, 1, 1);
        glRotatef(rotationAngle_, 0, 0, 1);
        // The texture holds the picture's rows top first: t = 0 is its top
        // edge, Bottom() its bottom edge; Right() is its right edge.
        const float halfWidth = 1.5f * desktopAspect_;
        const float right = picture_->Right(), bottom = picture_->Bottom();
        glBegin(GL_QUADS);
        glTexCoord2f(0, bottom);
        glVertex3f(-halfWidth, -1.5f, 0);
        glTexCoord2f(right, bottom);
        glVertex3f(halfWidth, -1.5f, 0);
        glTexCoord2f(right, 0);
        glVertex3f(halfWidth, 1.5f, 0);
        glTexCoord2f(0, 0);
        glVertex3f(-halfWidth, 1.5f, 0);
        glEnd();
    }
    view_.Swap();
}
