// The Saver and the turning desktop: the captured desktop as a quad of the
// captured screen's own proportions, as large as the view shows whole, that
// turns counter-clockwise at one degree per second on black.

#include "module/saver.h"

#include "glview/texture_limits.h"
#include "shared/frame_step.h"

#include <GL/gl.h>

#include <utility>

namespace {

// The view's half-height in the plane z = 0, seen from 3.22 away with a
// vertical field of view of 50 degrees: 3.22 x tan 25 degrees, about 1.5015.
constexpr double kViewHalfHeight = 3.22 * 0.46630765815499858;

// Half the picture's width and height in the plane z = 0.
struct PictureExtent {
    float halfWidth, halfHeight;
};

// The unturned picture as large as the view shows it whole, in the
// desktop's proportions: where it is no wider than the view, 3 units high
// (3 of the view's 3.003); where it is wider, as large a share of the
// view's width, with black above and below.
PictureExtent RestingExtent(float desktopAspect, float viewAspect)
{
    if (desktopAspect <= viewAspect) return {1.5f * desktopAspect, 1.5f};
    return {1.5f * viewAspect, 1.5f * viewAspect / desktopAspect};
}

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
    // The filtering follows the height the unturned picture is drawn at.
    const float halfHeight = RestingExtent(desktopAspect_, view_.ClientAspect()).halfHeight;
    const int drawnHeight = int(view_.hostControl->ClientHeight() * (halfHeight / kViewHalfHeight) + 0.5);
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
        const PictureExtent extent = RestingExtent(desktopAspect_, view_.ClientAspect());
        const float right = picture_->Right(), bottom = picture_->Bottom();
        glBegin(GL_QUADS);
        glTexCoord2f(0, bottom);
        glVertex3f(-extent.halfWidth, -extent.halfHeight, 0);
        glTexCoord2f(right, bottom);
        glVertex3f(extent.halfWidth, -extent.halfHeight, 0);
        glTexCoord2f(right, 0);
        glVertex3f(extent.halfWidth, extent.halfHeight, 0);
        glTexCoord2f(0, 0);
        glVertex3f(-extent.halfWidth, extent.halfHeight, 0);
        glEnd();
    }
    view_.Swap();
}
