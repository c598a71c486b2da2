// kestrune.scr /s on a large screen with a desktop of ordinary 13-pixel
// text: the turning desktop, a degree or so into its turn, reads as the
// desktop itself does. A picture squeezed below the screen's own resolution
// and stretched back reads as a blur.
//
// The program's argument is the size of the screen it is to run on, WxH
// (CMakeLists.txt runs it on each of its sizes); a run on a screen of
// another size fails.
#include "tests/support/backdrop.h"
#include "tests/support/desktop_input.h"
#include "tests/support/desktop_text.h"
#include "tests/support/saver_process.h"
#include "tests/support/screen_probe.h"
#include "tests/support/screen_text.h"
#include "tests/support/waits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The program's one argument beside GoogleTest's own options; empty when
// there is none.
std::string ScreenArgument()
{
    for (int i = 1; i < __argc; ++i)
        if (std::strncmp(__argv[i], "--gtest", 7) != 0) return __argv[i];
    return "";
}

TEST(DesktopText, TheTurningDesktopReadsAsTheDesktopDoes)
{
    const std::string screen =
        std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "x" + std::to_string(GetSystemMetrics(SM_CYSCREEN));
    ASSERT_EQ(screen, ScreenArgument()) << "the screen is not of the size this run is for";
    Backdrop backdrop(PaintText);
    const std::vector<std::string> onDesktop = ReadWords(ScreenShot(), TextArea(), "desktop_" + screen);
    ASSERT_GE(ShareOfWordsRead(onDesktop, PaintedWords()), 0.9) << "the desktop itself does not read";

    SaverProcess saver("/s");
    Picture turning;
    ASSERT_TRUE(ShotOfTheTurningText(saver, turning));
    const std::vector<std::string> onTurningDesktop = ReadWords(turning, TextArea(), "turning_" + screen);
    turning.Save("turning_" + screen + "_screen.bmp");

    EXPECT_GE(ShareOfWordsRead(onTurningDesktop, onDesktop), 0.9)
        << onTurningDesktop.size() << " words read from the turning desktop, " << onDesktop.size()
        << " from the desktop";
    PressKey(VK_SPACE);
    EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
}

}  // namespace
