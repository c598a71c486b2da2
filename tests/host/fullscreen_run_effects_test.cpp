// The effects of a successful full-screen run, one idle call at a time,
// with the real intro and the real turning desktop: the intro starts and
// draws its first frame in the first call; the call in which the intro ends
// does nothing else; the next call starts the turning desktop and draws its
// first frame. The test sets the tick count, so it decides when the intro is
// over. It sits beside a module folder holding "logo.dat", as kestrune.scr
// does.
#include "framework/application.h"
#include "framework/bitmap.h"
#include "framework/form.h"
#include "framework/sysutils.h"
#include "glview/gl_view.h"
#include "host/fullscreen_run.h"
#include "host/module_folder.h"
#include "host/settings.h"
#include "intro/intro_state.h"
#include "module/saver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

LONG WINAPI KeepDisplayMode(DEVMODEA*, DWORD)
{
    return DISP_CHANGE_SUCCESSFUL;
}

// A run whose start passed: the view, the desktop picture and the effects
// made, the idle work installed.
class FullScreenEffects : public ::testing::Test {
protected:
    void SetUp() override
    {
        system.restoreDisplayMode = KeepDisplayMode;
        system.tickCount = [this] { return tick; };
        app.OnException = [this](TObject*, const Exception& e) { shownErrors.push_back(e.Message()); };
        EnterModuleFolder();
        run = std::make_unique<FullScreenRun>(ReadSettings(false), system);
        run->Start();
        ASSERT_TRUE(app.OnIdle) << "the start-up checks did not pass";
    }

    void ExpectPlaying(RunEffect effect, bool started) const
    {
        EXPECT_EQ(run->Playing().effect, effect);
        EXPECT_EQ(run->Playing().started, started);
    }

    // One turn of the message loop with an empty queue, at the given tick.
    void IdleAt(std::uint32_t now)
    {
        tick = now;
        bool done = true;
        TIdleEvent idle = app.OnIdle;
        ASSERT_TRUE(idle);
        idle(&app, done);
        EXPECT_FALSE(done);
        EXPECT_TRUE(shownErrors.empty()) << shownErrors.front();
    }

    // The tick count the run reads, and the errors it showed.
    std::uint32_t tick = 50000;
    std::vector<std::string> shownErrors;
    SystemCalls system = RealSystemCalls();
    TApplication app;
    std::unique_ptr<FullScreenRun> run;
};

TEST_F(FullScreenEffects, IntroStartAndFirstFrameThenTheIntroAloneThenSaverStartAndFirstFrame)
{
    const FullScreenParts& parts = run->Parts();
    const Saver& saver = parts.turningDesktop->PrimarySaver();

    // Start: LogoIntroStart and the first intro frame (its fixed step of
    // 0.01 and the tick it records) in one call.
    IdleAt(50000);
    ASSERT_NE(parts.intro->State(), nullptr);
    const IntroState& intro = *parts.intro->State();
    EXPECT_EQ(intro.introView, parts.view.get());
    EXPECT_EQ(intro.lastTick, 50000u);
    EXPECT_FLOAT_EQ(intro.introTime, 0.01f);
    ExpectPlaying(RunEffect::intro, true);
    EXPECT_EQ(saver.Picture(), nullptr);
    EXPECT_EQ(saver.RotationAngle(), 0.0f);

    // Intro: one frame per call, and nothing of the Saver.
    IdleAt(50040);
    EXPECT_EQ(intro.lastTick, 50040u);
    EXPECT_FLOAT_EQ(intro.introTime, 0.01f + 40 / 1200.0f);
    ExpectPlaying(RunEffect::intro, true);
    EXPECT_EQ(saver.Picture(), nullptr);
    EXPECT_EQ(saver.RotationAngle(), 0.0f);

    // Twelve seconds later the intro's frame ends it, and the call does
    // nothing else: no texture made, no angle counted, no time step taken.
    IdleAt(62100);
    ASSERT_GT(intro.introTime, 10.0f);
    ExpectPlaying(RunEffect::turningDesktop, false);
    EXPECT_FALSE(intro.logoTexture || intro.introArchive);  // released
    EXPECT_EQ(saver.Picture(), nullptr);
    EXPECT_EQ(saver.RotationAngle(), 0.0f);
    EXPECT_EQ(saver.LastFrameTick(), 0u);

    // Saver start: the desktop texture made, then the first frame (bound,
    // and turned by the first step's 0.01 degrees) in the same call.
    IdleAt(62120);
    ExpectPlaying(RunEffect::turningDesktop, true);
    ASSERT_NE(saver.Picture(), nullptr);
    EXPECT_TRUE(glIsTexture(saver.Picture()->Name()));
    EXPECT_EQ(saver.Picture()->Plan().pictureWidth, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(saver.Desktop(), nullptr);
    EXPECT_FLOAT_EQ(saver.RotationAngle(), 0.01f);
    EXPECT_EQ(saver.LastFrameTick(), 62120u);
    EXPECT_EQ(intro.lastTick, 62100u);  // the ended intro is not called again

    // Saver: a frame per call, with no second start.
    const DesktopTexture* const picture = saver.Picture();
    IdleAt(63120);
    EXPECT_EQ(saver.Picture(), picture);
    EXPECT_FLOAT_EQ(saver.RotationAngle(), 1.01f);
    EXPECT_EQ(saver.LastFrameTick(), 63120u);
}

}  // namespace
