// A full-screen run's frames as the machine's state changes, on a clock of
// the test's own and with a driver whose swap does not wait: frames at the
// display's rate, half of it on battery, none and no timer while nothing
// can be seen; and input ending the run in every state.
#include "fullscreen_run_fixture.h"

#include "shared/power_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A notification as Windows sends it.
void PowerSettingChanged(HWND window, const GUID& guid, DWORD value)
{
    union {
        POWERBROADCAST_SETTING setting;
        unsigned char room[sizeof(POWERBROADCAST_SETTING) + sizeof(DWORD)];
    } broadcast{};
    broadcast.setting.PowerSetting = guid;
    broadcast.setting.DataLength = sizeof value;
    std::memcpy(broadcast.setting.Data, &value, sizeof value);
    SendMessageA(window, WM_POWERBROADCAST, 0x8013, reinterpret_cast<LPARAM>(&broadcast));
}
void SessionChanged(HWND window, WPARAM event)
{
    SendMessageA(window, WM_WTSSESSION_CHANGE, event, 0);
}

using Event = std::function<void(HWND)>;
const Event DisplayOff = [](HWND w) { PowerSettingChanged(w, kConsoleDisplayState, 0); };
const Event DisplayOn = [](HWND w) { PowerSettingChanged(w, kConsoleDisplayState, 1); };
const Event DisplayDimmed = [](HWND w) { PowerSettingChanged(w, kConsoleDisplayState, 2); };
const Event SessionDisplayOff = [](HWND w) { PowerSettingChanged(w, kSessionDisplayStatus, 0); };
const Event SessionDisplayOn = [](HWND w) { PowerSettingChanged(w, kSessionDisplayStatus, 1); };
const Event OnBattery = [](HWND w) { PowerSettingChanged(w, kPowerSource, 1); };
const Event OnMains = [](HWND w) { PowerSettingChanged(w, kPowerSource, 0); };
const Event SaverOn = [](HWND w) { PowerSettingChanged(w, kPowerSavingStatus, 1); };
const Event SaverOff = [](HWND w) { PowerSettingChanged(w, kPowerSavingStatus, 0); };
const Event Lock = [](HWND w) { SessionChanged(w, 0x7); };
const Event Unlock = [](HWND w) { SessionChanged(w, 0x8); };
const Event ConsoleGone = [](HWND w) { SessionChanged(w, 0x2); };
const Event ConsoleBack = [](HWND w) { SessionChanged(w, 0x1); };
const Event RemoteGone = [](HWND w) { SessionChanged(w, 0x4); };
const Event RemoteBack = [](HWND w) { SessionChanged(w, 0x3); };

class RunPace : public FullScreenRunTest {
protected:
    void SetUp() override
    {
        FullScreenRunTest::SetUp();
        system.steadyMicroseconds = [this] { return now; };
        system.tickCount = [this] { return std::uint32_t(now / 1000); };
        system.waitForMomentOrMessage = [this](std::uint64_t moment) {
            waits.push_back(moment);
            now = moment;
        };
        system.setSwapInterval = [](int) { return false; };
        system.watchMachineEvents = [this](HWND window, bool watch) {
            watched = window;
            watching = watch;
        };
    }

    // The run whose window is the main form; or, with `main` false, not,
    // so that the end of the run shows as its window hidden.
    std::unique_ptr<FullScreenRun> StartCounted(bool main = true)
    {
        RunInstruments counted{false, [this](RunEffect) { frames.push_back(now); }};
        auto run = main ? StartMainRun(std::move(counted)) : Start(std::move(counted));
        EXPECT_TRUE(app.OnIdle) << "the start-up checks did not pass";
        return run;
    }

    // What `turns` idle turns of the loop with an empty queue did.
    struct Turns {
        std::size_t frames = 0;
        double framesPerSecond = 0;
        std::size_t timedWaits = 0;
        bool waitsForMessagesOnly = true;
    };
    Turns IdleFor(int turns)
    {
        frames.clear();
        waits.clear();
        Turns seen;
        for (int i = 0; i < turns; ++i) {
            bool done = false;
            TIdleEvent idle = app.OnIdle;
            idle(&app, done);
            seen.waitsForMessagesOnly = seen.waitsForMessagesOnly && done;
        }
        seen.frames = frames.size();
        seen.timedWaits = waits.size();
        if (frames.size() > 1)
            seen.framesPerSecond = double(frames.size() - 1) * 1e6 / double(frames.back() - frames.front());
        return seen;
    }

    // The test's clock, the moments the run waited for and those its frames
    // were shown at, and the window the machine's notifications go to while
    // they are asked for.
    std::uint64_t now = 5000000;
    std::vector<std::uint64_t> waits;
    std::vector<std::uint64_t> frames;
    HWND watched = nullptr;
    bool watching = false;
};

TEST_F(RunPace, EachStateOfTheMachineSetsThePace)
{
    auto run = StartCounted();
    HWND window = run->Window().Handle();
    EXPECT_EQ(watched, window);
    EXPECT_TRUE(watching);
    // Frames at Xvfb's rate (0 Hz in its mode: the default, 60) through the
    // intro and the turning desktop.
    const Turns first = IdleFor(200);
    EXPECT_NEAR(first.framesPerSecond, 60, 0.5);

    struct Step {
        const char* what;
        std::vector<Event> events;
        double framesPerSecond;  // 0: nothing drawn, and the loop waits for messages alone
    } steps[] = {
        {"the displays dimmed", {DisplayDimmed}, 60},
        {"the session's displays off", {SessionDisplayOff}, 0},
        {"the session's displays on", {SessionDisplayOn}, 60},
        {"the displays off", {DisplayOff}, 0},
        {"on battery while off", {OnBattery}, 0},
        {"the displays back, on battery", {DisplayOn}, 30},
        {"on mains", {OnMains}, 60},
        {"the battery saver on", {SaverOn}, 30},
        {"the battery saver off", {SaverOff}, 60},
        {"locked", {Lock}, 0},
        {"unlocked", {Unlock}, 60},
        {"the console disconnected", {ConsoleGone}, 0},
        {"the console back", {ConsoleBack}, 60},
        {"the remote session disconnected", {RemoteGone}, 0},
        {"the remote session back", {RemoteBack}, 60},
    };
    for (const Step& step : steps) {
        for (const Event& event : step.events) event(window);
        const Turns seen = IdleFor(60);
        if (step.framesPerSecond == 0) {
            EXPECT_EQ(seen.frames, 0u) << step.what;
            EXPECT_EQ(seen.timedWaits, 0u) << step.what << ": a timer ticks while nothing is drawn";
            EXPECT_TRUE(seen.waitsForMessagesOnly) << step.what;
        } else {
            EXPECT_GT(seen.frames, 0u) << step.what;
            EXPECT_NEAR(seen.framesPerSecond, step.framesPerSecond, 0.5) << step.what;
            EXPECT_FALSE(seen.waitsForMessagesOnly) << step.what;
        }
    }
    run.reset();
    EXPECT_FALSE(watching) << "the notifications were not given up";
}

// The frames resume from the clock: the turning desktop's angle jumps by
// the time the displays were off.
TEST_F(RunPace, AfterTheDisplaysWereOffTheAngleHasMovedOnByTheTimeThatPassed)
{
    auto run = StartCounted();
    HWND window = run->Window().Handle();
    now += 20000000;  // past the intro
    IdleFor(10);
    ASSERT_EQ(run->Playing().effect, RunEffect::turningDesktop);
    const float before = run->Parts().turningDesktop->PrimarySaver().RotationAngle();
    DisplayOff(window);
    IdleFor(5);
    now += 30000000;  // half a minute off
    DisplayOn(window);
    IdleFor(4);
    EXPECT_NEAR(run->Parts().turningDesktop->PrimarySaver().RotationAngle(), before + 30, 0.2);
}

// Input ends the run whatever the state: nothing drawn is no reason to
// stay.
TEST_F(RunPace, InputEndsTheRunInEveryState)
{
    const struct {
        const char* what;
        std::vector<Event> events;
    } states[] = {{"shown", {}},
                  {"the displays off", {DisplayOff}},
                  {"locked", {Lock}},
                  {"disconnected", {ConsoleGone}},
                  {"on battery", {OnBattery}}};
    for (const auto& state : states) {
        auto run = StartCounted(false);
        HWND window = run->Window().Handle();
        IdleFor(4);
        for (const Event& event : state.events) event(window);
        IdleFor(4);
        ASSERT_TRUE(IsWindowVisible(window)) << state.what;
        SendMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
        EXPECT_FALSE(IsWindowVisible(window)) << state.what << ": the run did not end";
    }
}

}  // namespace
