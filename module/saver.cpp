// The Saver and the turning desktop: the captured desktop as a 4:3 quad
// that turns counter-clockwise at one degree per second on black.

#include "module/saver.h"

#include "module/saver_state.h"
#include "shared/tick_clock.h"

#include <GL/gl.h>

#include <memory>

float rotationAngle = 0.0f;
std::uint32_t lastFrameTick = 0;

Saver::~Saver()
{
    if (quadric)
        gluDeleteQuadric(quadric);
    for (Texture* texture : textures)
        delete texture;
    delete dataFile;
    // The storage of `textures` goes with the member itself.
}

void Saver::Start()
{
    auto texture = std::make_unique<Texture>(*deskBitmap, false, 0);
    textures.push_back(texture.get());
    texture.release();
}

float FrameSeconds()
{
    float step = 0.01f;
    if (lastFrameTick != 0)
        step = float((TickCount() - lastFrameTick) * 0.001);  // unsigned: a wrap still counts forward
    lastFrameTick = TickCount();
    return step;
}

float TurnedAngle(float angle, float seconds)
{
    angle += seconds;
    while (angle >= 360.0f)
        angle -= 360.0f;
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
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0.25f);
    glVertex3f(-2, -1.5f, 0);
    glTexCoord2f(1, 0.25f);
    glVertex3f(2, -1.5f, 0);
    glTexCoord2f(1, 1);
    glVertex3f(2, 1.5f, 0);
    glTexCoord2f(0, 1);
    glVertex3f(-2, 1.5f, 0);
    glEnd();
    glView->Swap();
}
