// kestrune.scr /s over a desktop of ordinary 13-pixel text, with the saver
// locking the computer as it ends (ScreenSaverIsSecure "1" under the user's
// Control Panel\Desktop, set in this test's lane and put back after) and
// with the blur ticked, as by default: the turning desktop is blurred, so
// that next to none of its words read, in the desktop's own colours. With
// "0" it reads as the desktop itself does.
#include "tests/support/backdrop.h"
#include "tests/support/desktop_input.h"
#include "tests/support/desktop_text.h"
#include "tests/support/saver_process.h"
#include "tests/support/screen_probe.h"
#include "tests/support/screen_text.h"
#include "tests/support/stored_settings.h"
#include "tests/support/user_value.h"
#include "tests/support/waits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The mean of each channel (red, green, blue) over an area of a picture.
std::vector<double> MeanColour(const Picture& picture, const RECT& area)
{
    std::vector<double> sums(3);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const DWORD p = picture.At(x, y);
            sums[0] += Red(p);
            sums[1] += Green(p);
            sums[2] += Blue(p);
        }
    for (double& sum : sums) sum /= double(area.right - area.left) * double(area.bottom - area.top);
    return sums;
}

class LockedDesktopTest : public ::testing::Test {
protected:
    void SetUp() override { ForgetSettings(); }
    void TearDown() override { ForgetSettings(); }
};

TEST_F(LockedDesktopTest, TheTurningDesktopReadsOnlyWhenTheSaverDoesNotLock)
{
    Backdrop backdrop(PaintText);
    const Picture desktop = ScreenShot();
    const std::vector<std::string> onDesktop = ReadWords(desktop, TextArea(), "locked_desktop");
    ASSERT_GE(ShareOfWordsRead(onDesktop, PaintedWords()), 0.9) << "the desktop itself does not read";
    const std::vector<double> desktopColour = MeanColour(desktop, TextArea());

    UserValue secure("Control Panel\\Desktop", "ScreenSaverIsSecure");
    for (const char* value : {"1", "0"}) {
        SCOPED_TRACE(std::string("ScreenSaverIsSecure ") + value);
        ASSERT_TRUE(secure.SetText(value));
        SaverProcess saver("/s");
        Picture turning;
        ASSERT_TRUE(ShotOfTheTurningText(saver, turning));
        const std::string name = std::string("locked_") + value + "_turning";
        turning.Save(name + "_screen.bmp");
        const std::vector<std::string> onTurningDesktop = ReadWords(turning, TextArea(), name);
        const double share = ShareOfWordsRead(onTurningDesktop, onDesktop);
        if (value[0] == '1') {
            EXPECT_LT(share, 0.1) << onTurningDesktop.size() << " words read from the turning desktop, "
                                  << onDesktop.size() << " from the desktop";
            const std::vector<double> colour = MeanColour(turning, TextArea());
            for (std::size_t channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(colour[channel], desktopColour[channel], 8) << "channel " << channel;
        } else {
            EXPECT_GE(share, 0.9) << onTurningDesktop.size() << " words read from the turning desktop, "
                                  << onDesktop.size() << " from the desktop";
        }
        PressKey(VK_SPACE);
        EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
    }
}

}  // namespace
