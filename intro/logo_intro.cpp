// The logo intro: set-up, one frame, and the release when it ends.
//
// A logo 1.0 wide and 0.4 high on the plane z = 0 is revealed from left to
// right by a vertical edge; shafts, a shine bar, smoke and sparks follow the
// edge; then the logo fades. Everything is drawn additively in immediate
// mode. Intro time counts in units of 1200 ms. A screen too narrow for the
// whole logo sees the scene through wider angles.
//
// When "logo.dat" cannot be read, lacks one of its pictures or a picture
// cannot be allocated, the set-up releases what it made and restores the GL
// attributes at once, and the first frame ends the intro without drawing.
// A state destroyed while its intro still runs releases the same way.

#include "intro/logo_intro.h"

#include "framework/bitmap.h"
#include "framework/sysutils.h"
#include "glview/multitexture.h"
#include "intro/logo_probe.h"
#include "shared/frame_step.h"
#include "shared/random_half.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdlib>

#include <new>
#include <utility>
#include <vector>

namespace {

constexpr GLenum TextureUnit0 = GL_TEXTURE0_ARB;
constexpr GLenum TextureUnit1 = GL_TEXTURE1_ARB;
constexpr float IntroLength = 10.0f;  // 12 s
constexpr float SpawnLimit = 0.4f;    // no particle is born right of this edge

// The logo is 1.0 wide; the soft band of its reveal reaches 0.05 beyond its
// right end. A screen shows them whole when it holds x from -0.55 to 0.55
// at the logo's lower edge (y = -0.2), its part nearest the eye.
constexpr double WholeLogoHalfWidth = 0.55;

// The scene's scale on screen against what the view's projection gives: 1
// where that shows the whole logo (on every landscape screen), less on a
// narrower screen, just enough for the whole logo.
float NarrowScreenScale(const GlView& view)
{
    // The logo's lower edge lies 2.25 / |(0, 0.2, -1.5)| in front of the eye.
    const double depth = 2.25 / std::sqrt(0.2 * 0.2 + 1.5 * 1.5);
    const double shownHalfWidth =
        depth * std::tan(view.fieldOfView * 3.14159265358979323846 / 360) * view.ClientAspect();
    return shownHalfWidth < WholeLogoHalfWidth ? float(shownHalfWidth / WholeLogoHalfWidth) : 1.0f;
}

float RandomHalfF()
{
    return float(RandomHalf());
}

// Textures first, then the archive their pictures came from, then the
// particles; last the GL attributes the start saved.
void ReleaseResources(IntroState& state)
{
    state.logoTexture.reset();
    state.smokeTexture.reset();
    state.shineTexture.reset();
    state.logoBitmap = nullptr;
    state.introArchive.reset();
    state.sparks = std::vector<Particle>();
    state.smoke = std::vector<Particle>();
    state.savedAttributes.reset();
}

// At rest off to the right of the logo, each with a life of its own.
void SeedParticles(std::vector<Particle>& particles, int count)
{
    particles.assign(std::size_t(count), Particle());
    for (Particle& p : particles) {
        p.position = Vector3(4.0f, float(10 * RandomHalf()), 0.0f);
        p.life = float(RandomHalf() + 0.5);
    }
}

// Null when the archive lacks the picture.
std::unique_ptr<Texture> TextureOf(const IntroState& state, const char* name)
{
    TBitmap* picture = state.introArchive->GetBitmap(name);
    if (!picture) return nullptr;
    return std::make_unique<Texture>(*picture, false, 0);
}

// Reads the archive and makes the three textures; false when the archive
// cannot be read, lacks a picture, or a picture cannot be allocated.
bool LoadPictures(IntroState& state)
{
    try {
        state.introArchive = std::make_unique<DatFile>("logo.dat");
        state.logoTexture = TextureOf(state, "logo1.bmp");
        if (!state.logoTexture) return false;
        state.smokeTexture = TextureOf(state, "smoke.bmp");
        if (!state.smokeTexture) return false;
        state.shineTexture = TextureOf(state, "shine.bmp");
        if (!state.shineTexture) return false;
    } catch (const Exception&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    state.logoBitmap = state.introArchive->GetBitmap("logo1.bmp");
    return true;
}

// Five quads fanning out from the edge towards the eye: the logo's column
// under the edge on unit 0, modulated by the smoke picture on unit 1.
void DrawShafts(float edge, float fade)
{
    glBegin(GL_QUADS);
    for (int k = 0; k < 5; ++k) {
        const float w = 0.006f * k;
        const float x = edge + 0.01f;
        glColor4f(0.8f, 0.8f, 1.0f, 0.4f * fade);
        glMultiTexCoord2fARB(TextureUnit0, edge + 0.5f, 0.0f);
        glMultiTexCoord2fARB(TextureUnit1, edge - 0.5f, 0.0f);
        glVertex3f(x + w, -0.2f, 0.0f);
        glMultiTexCoord2fARB(TextureUnit0, edge + 0.5f, 0.0f);
        glMultiTexCoord2fARB(TextureUnit1, edge + 0.5f, 1.0f);
        glVertex3f(x - w, -0.2f, 1.5f);
        glMultiTexCoord2fARB(TextureUnit0, edge + 0.5f, 1.0f);
        glMultiTexCoord2fARB(TextureUnit1, edge - 0.5f, 1.0f);
        glVertex3f(x - w, 0.2f, 1.5f);
        glMultiTexCoord2fARB(TextureUnit0, edge + 0.5f, 1.0f);
        glMultiTexCoord2fARB(TextureUnit1, edge + 0.5f, 0.0f);
        glVertex3f(x + w, 0.2f, 0.0f);
    }
    glEnd();
}

// The revealed part left of the edge, then a band 0.05 wide that fades out.
void DrawLogo(float edge, float alpha)
{
    const float s = edge + 0.5f;
    const float bandS = edge + 0.55f > 1.0f ? 1.0f : edge + 0.55f;
    glBegin(GL_QUADS);
    glColor4f(1.0f, 1.0f, 1.0f, alpha);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-0.5f, -0.2f, 0.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(-0.5f, 0.2f, 0.0f);
    glTexCoord2f(s, 1.0f);
    glVertex3f(edge, 0.2f, 0.0f);
    glTexCoord2f(s, 0.0f);
    glVertex3f(edge, -0.2f, 0.0f);

    glTexCoord2f(s, 0.0f);
    glVertex3f(edge, -0.2f, 0.0f);
    glTexCoord2f(s, 1.0f);
    glVertex3f(edge, 0.2f, 0.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 0.0f);
    glTexCoord2f(bandS, 1.0f);
    glVertex3f(edge + 0.05f, 0.2f, 0.0f);
    glTexCoord2f(bandS, 0.0f);
    glVertex3f(edge + 0.05f, -0.2f, 0.0f);
    glEnd();
}

// A glowing bar on x = edge + 0.02, fading to nothing 0.1 to either side;
// each side is drawn twice, which doubles its brightness.
void DrawShine(float edge, float fade)
{
    static const float rows[7] = {-0.3f, -0.2f, -0.1f, 0.0f, 0.1f, 0.2f, 0.3f};
    static const float sides[4] = {-1.0f, 1.0f, -1.0f, 1.0f};
    const float centre = edge + 0.02f;
    for (float side : sides) {
        glBegin(GL_QUAD_STRIP);
        for (float y : rows) {
            glMultiTexCoord2fARB(TextureUnit0, 0.5f * edge + 0.5f, 1.25f * y + 0.5f);
            glColor4f(0.0f, 0.0f, 0.0f, 0.0f);
            glVertex3f(centre + 0.1f * side, y, 0.0f);
            glColor4f(1.0f, 1.0f, 1.0f, fade);
            glVertex3f(centre, y, 0.0f);
        }
        glEnd();
    }
}

void UpdateAndDrawSmoke(IntroState& state, float edge, float frameScale)
{
    for (Particle& puff : state.smoke) {
        Vector3& pos = puff.position;
        Vector3& vel = puff.velocity;
        float& life = puff.life;
        if (life < 0.1f && edge < SpawnLimit) {
            pos = Vector3(edge + 0.02f, 0.5f * RandomHalfF(), 0.0f);
            vel = Vector3(0.05f * RandomHalfF(), 0.05f, 0.0f);
            if (LogoIsBrightAt(*state.logoBitmap, edge, pos.y)) life = 1.0f;
        }
        pos += vel * (0.2f * frameScale);
        if (life > 0.0f) life -= 0.015f * frameScale;

        glPushMatrix();
        glTranslatef(pos.x, pos.y, 0.0f);
        glBegin(GL_TRIANGLE_FAN);
        glColor4f(1.0f, 1.0f, 1.0f, 0.2f * life);
        glTexCoord2f(0.5f, 0.5f);
        glVertex3f(0.0f, 0.0f, 0.0f);
        glColor4f(1.0f, 1.0f, 1.0f, 0.0f);
        glTexCoord2f(1.0f, 0.5f);
        glVertex3f(0.2f, 0.0f, 0.0f);
        glTexCoord2f(0.5f, 1.0f);
        glVertex3f(0.0f, 0.2f, 0.0f);
        glTexCoord2f(0.0f, 0.5f);
        glVertex3f(-0.2f, 0.0f, 0.0f);
        glTexCoord2f(0.5f, 0.0f);
        glVertex3f(0.0f, -0.2f, 0.0f);
        glTexCoord2f(1.0f, 0.5f);
        glVertex3f(0.2f, 0.0f, 0.0f);
        glEnd();
        glPopMatrix();
    }
}

void UpdateAndDrawSparks(IntroState& state, float edge, float frameScale)
{
    for (Particle& spark : state.sparks) {
        Vector3& pos = spark.position;
        Vector3& vel = spark.velocity;
        float& life = spark.life;
        if (life < 0.1f && edge < SpawnLimit) {
            pos = Vector3(edge + 0.02f, 0.5f * RandomHalfF(), 0.0f);
            const float z = RandomHalfF();
            const float y = RandomHalfF() + 0.5f;
            const float x = RandomHalfF() + 0.4f;
            vel = Vector3(x, y, z) * 0.05f;
            if (LogoIsBrightAt(*state.logoBitmap, edge, pos.y)) life = 1.0f;
        }
        vel.y -= 0.002f * frameScale;
        pos += vel * (0.16f * frameScale);
        if (life > 0.0f) life -= 0.015f * frameScale;

        const Vector3 back = pos - vel * 0.7f;
        const Vector3 front = pos + vel * 0.4f;
        glBegin(GL_TRIANGLE_FAN);
        glColor4f(1.0f, 1.0f, 1.0f, life);
        glVertex3f(pos.x, pos.y, pos.z);
        glColor4f(1.0f, 0.4f, 0.3f, 0.0f);
        glVertex3f(back.x, back.y, back.z);
        glVertex3f(front.x - 0.009f, front.y, front.z);
        glVertex3f(front.x + 0.009f, front.y, front.z);
        glVertex3f(back.x, back.y, back.z);
        glEnd();
    }
}

}  // namespace

void LogoIntroStart(IntroState& state, GlView* view)
{
    state.introView = view;
    std::srand(state.randomSeed());
    state.savedAttributes.emplace();
    bool loaded;
    try {
        SeedParticles(state.sparks, SparkCount);
        SeedParticles(state.smoke, SmokeCount);
        loaded = LoadPictures(state);
    } catch (...) {
        // Out of memory: leave nothing behind, so that a later call starts clean.
        ReleaseResources(state);
        throw;
    }
    if (!loaded) {
        ReleaseResources(state);
        state.skipped = true;
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
}

bool LogoIntroFrame(IntroState& state)
{
    if (state.skipped) {
        glActiveTextureARB(TextureUnit0);
        return false;
    }

    IntroFrameFigures& f = state.lastFrame;
    f.timeStep = FrameStep(state.lastTick, state.tickCount(),
                           [](std::uint32_t elapsed) { return float(elapsed / 1200.0); });
    state.introTime += f.timeStep;
    f.frameScale = f.timeStep * 100.0f;
    f.sweepX = state.introTime * 0.2f - 0.5f;
    if (f.sweepX > 0.5f) f.sweepX = 0.5f;
    const float edge = f.sweepX;
    f.fade = 1.0f;
    if (edge < -0.45f) f.fade = (edge + 0.5f) * 20.0f;
    if (edge > 0.45f) f.fade -= (edge - 0.45f) * 20.0f;
    if (f.fade < 0.0f) f.fade = 0.0f;

    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    // A narrow screen sees the scene from the same eye through wider
    // angles: x and y scaled down in eye space is the view's projection with
    // its angles opened, the whole picture made smaller alike, and leaves
    // that projection as it is.
    const float narrowing = NarrowScreenScale(*state.introView);
    if (narrowing < 1.0f) glScalef(narrowing, narrowing, 1.0f);
    gluLookAt(0, -0.2, 1.5, 0, 0, 0, 0, 1, 0);

    glActiveTextureARB(TextureUnit0);
    state.logoTexture->Bind();
    glActiveTextureARB(TextureUnit1);
    state.smokeTexture->Bind();
    DrawShafts(edge, f.fade);
    glDisable(GL_TEXTURE_2D);  // unit 1

    if (edge < 0.45f)
        state.logoAlpha = f.fade;
    else if (state.introTime > 7.0f)
        state.logoAlpha -= 0.01f;  // per frame, not scaled by time
    if (state.logoAlpha < 0.0f) state.logoAlpha = 0.0f;
    DrawLogo(edge, state.logoAlpha);

    if (state.introTime > IntroLength) {
        ReleaseResources(state);
        glActiveTextureARB(TextureUnit0);
        return false;
    }

    glActiveTextureARB(TextureUnit0);
    state.shineTexture->Bind();
    DrawShine(edge, f.fade);
    state.smokeTexture->Bind();
    UpdateAndDrawSmoke(state, edge, f.frameScale);
    glDisable(GL_TEXTURE_2D);  // unit 0: the sparks are untextured
    UpdateAndDrawSparks(state, edge, f.frameScale);

    state.introView->Swap();
    return true;
}

void LogoIntro::Start()
{
    auto state = std::make_unique<IntroState>(ticks_, seed_);
    LogoIntroStart(*state, view_);
    state_ = std::move(state);
}

bool LogoIntro::Frame()
{
    return LogoIntroFrame(*state_);
}
