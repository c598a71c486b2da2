// The Saver and the turning desktop: the captured desktop as a quad of the
// screen's own proportions that turns counter-clockwise at one degree per
// second on black.

#include "module/saver.h"

#include "shared/frame_step.h"

#include <GL/gl.h>

// Spelled out: by themselves the members would go last declared first, and
// a vector leaves the order of its elements open.
Saver::~Saver()
{
    quadric.reset();
    for (std::unique_ptr<Texture>& texture : textures) texture.reset();
    dataFile.reset();
}

void Saver::Start()
{
    textures.push_back(std::make_unique<Texture>(*deskBitmap, false, 0));
}

float Saver::FrameSeconds()
{
    return FrameStep(lastFrameTick, tickCount(),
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
    rotationAngle = TurnedAngle(rotationAngle, FrameSeconds());
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    gluLookAt(0, 0, 3.22, 0, 0, 0, 0, 1, 0);
    textures.front()->Bind();
    glColor4f(1, 1, 1, 1);
    glRotatef(rotationAngle, 0, 0, 1);
    // The desktop fills the bitmap's top 768 of 1024 rows; the texture holds
    // the rows bottom first, so t from 0.25 to 1 is the desktop, upright.
    const float halfWidth = 1.5f * desktopAspect;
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
    glView->Swap();
}
