// The Saver and the turning desktop: the captured desktop as a quad of the
// screen's own proportions that turns counter-clockwise at one degree per
// second on black.

#include "module/saver.h"

#include "shared/frame_step.h"

#include <GL/gl.h>

#include <utility>

Saver::Saver(GlView& view, TBitmap& desktop, float desktopAspect, std::int32_t triangleRate,
             std::unique_ptr<DatFile> dataFile, std::uint32_t (*tickCount)())
    : view_(view), desktop_(desktop), desktopAspect_(desktopAspect), triangleRate_(triangleRate),
      dataFile_(std::move(dataFile)), tickCount_(tickCount), quadric_(gluNewQuadric())
{}

// Spelled out: by themselves the members would go last declared first, and
// a vector leaves the order of its elements open.
Saver::~Saver()
{
    quadric_.reset();
    for (std::unique_ptr<Texture>& texture : textures_) texture.reset();
    dataFile_.reset();
}

void Saver::Start()
{
    textures_.push_back(std::make_unique<Texture>(desktop_, false, 0));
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
    glLoadIdentity();
    gluLookAt(0, 0, 3.22, 0, 0, 0, 0, 1, 0);
    textures_.front()->Bind();
    glColor4f(1, 1, 1, 1);
    glRotatef(rotationAngle_, 0, 0, 1);
    // The desktop fills the bitmap's top 768 of 1024 rows; the texture holds
    // the rows bottom first, so t from 0.25 to 1 is the desktop, upright.
    const float halfWidth = 1.5f * desktopAspect_;
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0.25f);
    glVertex3f(-halfWidth, -1.5f, 0);
    glTexCoord2f(1, 0.25f);
    glVertex3f(halfWidth, -1.5f, 0);
    glTexCoord2f(1, 1);
    glVertex3f(halfWidth, 1.5f, 0);
    glTexCoord2f(0, 1);
    glVertex3f(-halfWidth, 1.5f, 0);
    glEnd();
    view_.Swap();
}
