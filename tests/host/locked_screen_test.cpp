// Whether the saver locks the computer as it ends, from the user's policy,
// the system's answer and the user's own value; and the desktop that a
// full-screen run hands the turning desktop: a screen of text comes out
// blurred where the saver locks and the blur is ticked, and sharp
// otherwise. The values are set in this test's lane and put back after.
#include "fullscreen_run_fixture.h"

#include "framework/bitmap.h"
#include "framework/canvas.h"
#include "host/locked_screen.h"
#include "module/saver.h"
#include "tests/support/backdrop.h"
#include "tests/support/desktop_text.h"
#include "tests/support/user_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

const char kPolicyKey[] = "Software\\Policies\\Microsoft\\Windows\\Control Panel\\Desktop";
const char kUserKey[] = "Control Panel\\Desktop";
const char kValue[] = "ScreenSaverIsSecure";

// A ScreenSaverIsSecure as stored: none, or a type and its data.
struct Stored {
    DWORD type;  // REG_NONE: no value
    const char* text;
    DWORD number;
};
const Stored kNone{REG_NONE, nullptr, 0};
Stored Text(const char* text)
{
    return {REG_SZ, text, 0};
}
Stored Number(DWORD number)
{
    return {REG_DWORD, nullptr, number};
}

bool Put(UserValue& value, const Stored& stored)
{
    if (stored.type == REG_NONE) {
        value.Remove();
        return true;
    }
    if (stored.type == REG_DWORD) return value.SetNumber(stored.number);
    return value.Set(stored.type, stored.text, DWORD(std::strlen(stored.text) + 1));
}

class LockedScreenTest : public FullScreenRunTest {
protected:
    UserValue policy{kPolicyKey, kValue};
    UserValue user{kUserKey, kValue};
};

TEST_F(LockedScreenTest, ThePolicyComesFirstThenTheSystemThenTheUsersValue)
{
    // What SystemParametersInfoW answers for SPI_GETSCREENSAVESECURE here: 0
    // or 1, or -1 for no answer, as Wine gives none.
    int systemAnswer = -1;
    system.systemParametersInfo = [&systemAnswer](UINT action, UINT, PVOID value, UINT) -> BOOL {
        if (action != SPI_GETSCREENSAVESECURE || systemAnswer < 0) {
            SetLastError(ERROR_INVALID_SPI_VALUE);
            return FALSE;
        }
        *static_cast<BOOL*>(value) = systemAnswer;
        return TRUE;
    };
    struct Case {
        const char* what;
        Stored policy;
        int system;
        Stored user;
        bool locks;
    } cases[] = {
        {"nothing anywhere", kNone, -1, kNone, false},
        {"the user's text 1, as Windows stores it", kNone, -1, Text("1"), true},
        {"the user's text 0", kNone, -1, Text("0"), false},
        {"the user's number 1", kNone, -1, Number(1), true},
        {"the user's number 0", kNone, -1, Number(0), false},
        {"any other number locks", kNone, -1, Text("12"), true},
        {"the user's text that is no number", kNone, -1, Text("yes"), true},
        {"the user's empty text", kNone, -1, Text(""), true},
        {"the user's value of another type", kNone, -1, {REG_BINARY, "1", 0}, true},
        {"the system's answer before the user's value", kNone, 1, Text("0"), true},
        {"the system saying no", kNone, 0, Text("1"), false},
        {"the policy before the system's answer", Text("1"), 0, Text("0"), true},
        {"a policy that does not lock", Text("0"), 1, Text("1"), false},
        {"the policy's number 1", Number(1), -1, kNone, true},
        {"the policy's number 0", Number(0), -1, Text("1"), false},
        {"a policy that cannot be read locks", Text("on"), 0, Text("0"), true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Put(policy, c.policy)) << c.what;
        ASSERT_TRUE(Put(user, c.user)) << c.what;
        systemAnswer = c.system;
        EXPECT_EQ(ScreenSaverLocks(system), c.locks) << c.what;
    }
}

// Where the text lies on each monitor.
const RECT kText{60, 80, 60 + kTextWidth, 80 + kTextHeight};

// A desktop of a blue background, a window of 13-pixel text, dark on white,
// and a red window beside it: on each monitor of `monitors` side by side,
// each `width` x `height`.
std::unique_ptr<TBitmap> TextScreen(int width, int height, int monitors = 1)
{
    auto screen = std::make_unique<TBitmap>();
    screen->SetPixelFormat(pf32bit);
    screen->SetSize(width * monitors, height);
    HDC dc = screen->Canvas()->Handle();
    for (int left = 0; left < width * monitors; left += width) {
        FillWith(dc, RECT{left, 0, left + width, height}, 0x3A6EA5);
        FillWith(dc, RECT{left + 40, 40, left + 720, 340}, 0xFFFFFF);
        FillWith(dc, RECT{left + 760, 200, left + 1000, 600}, 0xE02828);
        WriteText(dc, left + kText.left, kText.top);
    }
    GdiFlush();
    return screen;
}

// The mean absolute difference between neighbouring pixels, right and
// below, over the text: what its strokes are made of.
double Sharpness(const TBitmap& picture)
{
    double sum = 0;
    long count = 0;
    for (int y = kText.top; y < kText.bottom; ++y)
        for (int x = kText.left; x < kText.right; ++x)
            for (int c = 0; c < 3; ++c) {
                const int here = picture.ScanLine(y)[x * 4 + c];
                sum += std::abs(here - picture.ScanLine(y)[(x + 1) * 4 + c]) +
                       std::abs(here - picture.ScanLine(y + 1)[x * 4 + c]);
                count += 2;
            }
    return sum / double(count);
}

double MeanOf(const TBitmap& picture, int channel)
{
    double sum = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) sum += picture.ScanLine(y)[x * 4 + channel];
    return sum / (double(picture.Width()) * double(picture.Height()));
}

// The table with `screen` for the screen the capture reads.
void Showing(SystemCalls& system, TBitmap& screen)
{
    const HDC dc = screen.Canvas()->Handle();
    system.screenDC = [dc] { return dc; };
    system.releaseScreenDC = [](HDC) { return 1; };
}

// A full-screen run as Wine starts it (the system has no answer of its
// own) over a screen of text, for the user's value, the policy's and the
// settings' blur box: the turning desktop gets the text blurred away, in
// the screen's colours, exactly when the saver locks and the box is
// ticked, and the screen one pixel for one otherwise.
TEST_F(LockedScreenTest, TheRunBlursTheDesktopWhenTheSaverLocksAndTheBoxIsTicked)
{
    const std::unique_ptr<TBitmap> screen =
        TextScreen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    Showing(system, *screen);
    const double sharp = Sharpness(*screen);
    ASSERT_GT(sharp, 10);

    const struct {
        const char* what;
        Stored value;
    } users[] = {{"the user's saver locks", Text("1")}, {"the user's saver does not lock", Text("0")}},
      policies[] = {{"a policy that locks", Text("1")},
                    {"a policy that does not lock", Text("0")},
                    {"no policy", kNone}};
    for (const auto& u : users)
        for (const auto& p : policies)
            for (bool ticked : {true, false}) {
                const std::string what =
                    std::string(u.what) + ", " + p.what + ", " + (ticked ? "blur ticked" : "blur unticked");
                ASSERT_TRUE(Put(user, u.value)) << what;
                ASSERT_TRUE(Put(policy, p.value)) << what;
                const bool locks = p.value.type != REG_NONE ? std::strcmp(p.value.text, "1") == 0
                                                            : std::strcmp(u.value.text, "1") == 0;
                Settings settings;
                settings.blurWhenLocked = ticked;
                FullScreenRun run(settings, system);
                run.Start();
                ASSERT_NE(run.Parts().turningDesktop, nullptr) << what;
                const TBitmap* desktop = run.Parts().turningDesktop->PrimarySaver().Desktop();
                ASSERT_NE(desktop, nullptr) << what;
                if (locks && ticked) {
                    EXPECT_LT(Sharpness(*desktop), sharp * 0.01) << what;
                    for (int channel = 0; channel < 3; ++channel)
                        EXPECT_NEAR(MeanOf(*desktop, channel), MeanOf(*screen, channel), 1.0) << what;
                } else {
                    EXPECT_EQ(Sharpness(*desktop), sharp) << what;
                }
            }
}

// Two monitors side by side, the saver locking: with the box ticked the
// other monitor's picture is blurred as the primary's is; unticked, both
// are the screen's own.
std::vector<DisplayMonitor> TwoMonitors()
{
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    return {{RECT{0, 0, width, height}, true, "\\\\.\\DISPLAY1"},
            {RECT{width, 0, 2 * width, height}, false, "\\\\.\\DISPLAY2"}};
}

TEST_F(LockedScreenTest, EveryMonitorsPictureIsBlurred)
{
    const std::unique_ptr<TBitmap> screen =
        TextScreen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 2);
    Showing(system, *screen);
    system.monitors = TwoMonitors;
    const double sharp = Sharpness(*screen);
    ASSERT_TRUE(Put(user, Text("1")));
    ASSERT_TRUE(Put(policy, kNone));
    for (bool ticked : {true, false}) {
        SCOPED_TRACE(ticked ? "blur ticked" : "blur unticked");
        Settings settings;
        settings.blurWhenLocked = ticked;
        FullScreenRun run(settings, system);
        run.Start();
        ASSERT_NE(run.Parts().turningDesktop, nullptr);
        const TurningDesktop& turning = *run.Parts().turningDesktop;
        ASSERT_EQ(turning.OtherMonitors().size(), 1u);
        const Saver* const savers[] = {&turning.PrimarySaver(), turning.OtherMonitors()[0].saver.get()};
        for (const Saver* saver : savers) {
            ASSERT_NE(saver->Desktop(), nullptr);
            if (ticked)
                EXPECT_LT(Sharpness(*saver->Desktop()), sharp * 0.01);
            else
                EXPECT_EQ(Sharpness(*saver->Desktop()), sharp);
        }
    }
}

}  // namespace
