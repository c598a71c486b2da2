// The settings dialog of kestrune.scr /c at 96 and 144 pixels per inch.
#include "link_caption.h"
#include "settings_dialog.h"
#include "tests/support/saver_process.h"
#include "tests/support/screen_probe.h"
#include "tests/support/waits.h"

#include <gtest/gtest.h>

namespace {

const char kDesktopKey[] = "Control Panel\\Desktop";

// The smallest rectangle of a picture's pixels of one colour; empty when
// there is none.
RECT BoundsOf(const Picture& picture, DWORD colour)
{
    return picture.Bounds(RECT{0, 0, picture.width, picture.height},
                          [colour](DWORD p) { return p == colour; });
}

// The dialog at 96 and 144 pixels per inch (Wine's LogPixels, as Windows'
// 100 % and 150 %): at 144 it is half as large again in every direction,
// with the blur's box inside it and both lines of its text whole, OK below
// the group boxes and the link's text whole and larger. Every Wine program
// started meanwhile sees the density, so this runs alone.
TEST_F(DialogTest, TheDialogScalesWithThePixelDensity)
{
    struct Seen {
        RECT outer, client, group, privacy, blur, blurText, ok, link, linkText;
    };
    auto open = [](DWORD pixelsPerInch, const char* pictureName, Seen& seen) {
        HKEY desktop;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kDesktopKey, 0, nullptr, 0, KEY_WRITE, nullptr, &desktop,
                                  nullptr),
                  ERROR_SUCCESS);
        RegSetValueExA(desktop, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&pixelsPerInch),
                       sizeof pixelsPerInch);
        SaverProcess saver("/c");
        HWND dialog = OpenDialog(saver);
        RegDeleteValueA(desktop, "LogPixels");
        RegCloseKey(desktop);
        ASSERT_NE(dialog, nullptr);
        PumpFor(kWindowPaints);

        // Rectangles in the dialog's client coordinates.
        auto place = [dialog](HWND control) {
            RECT r{};
            GetWindowRect(control, &r);
            MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
            return r;
        };
        GetWindowRect(dialog, &seen.outer);
        GetClientRect(dialog, &seen.client);
        HWND group = FindChildByText(dialog, "Hardware Settings");
        HWND privacy = FindChildByText(dialog, "Privacy");
        HWND blur = FindChildByText(dialog, "Blur the desktop when the screen saver locks the computer");
        HWND ok = FindChildByText(dialog, "OK");
        HWND link = FindChildByText(dialog, KESTRUNE_LINK_CAPTION);
        ASSERT_TRUE(group && privacy && blur && ok && link);
        seen.group = place(group);
        seen.privacy = place(privacy);
        seen.blur = place(blur);
        seen.ok = place(ok);
        seen.link = place(link);

        RECT onScreen = seen.client;
        MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&onScreen), 2);
        const Picture shot = ScreenShot();
        Picture client;
        client.width = onScreen.right - onScreen.left;
        client.height = onScreen.bottom - onScreen.top;
        for (int y = onScreen.top; y < onScreen.bottom; ++y)
            for (int x = onScreen.left; x < onScreen.right; ++x) client.pixels.push_back(shot.At(x, y));
        client.Save(pictureName);
        seen.linkText = BoundsOf(client, 0x000080);  // the link's navy text
        // The box's tick and its text, black on the button face.
        seen.blurText = client.Bounds(seen.blur, [](DWORD p) { return p == 0x000000; });

        PostMessageA(dialog, WM_CLOSE, 0, 0);
        EXPECT_EQ(saver.WaitForExit(kRunEndsWithin), 0);
    };
    Seen at96{}, at144{};
    open(96, "settings_96dpi.bmp", at96);
    open(144, "settings_144dpi.bmp", at144);

    // The design's sizes, scaled: the client area's width and the outer
    // height this module's dialog is given; the rest follows up to the
    // frame and title bar, which the system sizes for the density itself.
    auto scaled = [](LONG design) { return MulDiv(design, 144, 96); };
    EXPECT_NEAR(at144.client.right, scaled(at96.client.right), 1);
    EXPECT_NEAR(at144.outer.bottom - at144.outer.top, scaled(at96.outer.bottom - at96.outer.top), 1);
    EXPECT_NEAR(at144.outer.right - at144.outer.left, scaled(at96.outer.right - at96.outer.left), 6);
    EXPECT_NEAR(at144.client.bottom, scaled(at96.client.bottom), 6);
    for (const Seen* seen : {&at96, &at144}) {
        EXPECT_GT(seen->ok.top, seen->group.bottom);
        EXPECT_GT(seen->ok.top, seen->privacy.bottom);
        // The blur's box inside its group, inside the dialog, its text
        // whole: two lines, clear of the box's lower edge.
        RECT inside{};
        EXPECT_TRUE(IntersectRect(&inside, &seen->blur, &seen->client) && EqualRect(&inside, &seen->blur));
        EXPECT_TRUE(IntersectRect(&inside, &seen->blur, &seen->privacy) && EqualRect(&inside, &seen->blur));
        EXPECT_FALSE(IsRectEmpty(&seen->blurText));
        EXPECT_LT(seen->blurText.bottom, seen->blur.bottom);
        EXPECT_LE(seen->ok.bottom, seen->link.top);
        // The text lies inside its label, clear of its edges.
        EXPECT_FALSE(IsRectEmpty(&seen->linkText));
        EXPECT_GT(seen->linkText.left, seen->link.left);
        EXPECT_LT(seen->linkText.right, seen->link.right);
        EXPECT_GE(seen->linkText.top, seen->link.top);
        EXPECT_LE(seen->linkText.bottom, seen->link.bottom);
    }
    EXPECT_NEAR(at144.ok.right - at144.ok.left, scaled(at96.ok.right - at96.ok.left), 1);
    EXPECT_NEAR(at144.blur.bottom - at144.blur.top, scaled(at96.blur.bottom - at96.blur.top), 1);
    EXPECT_GE(at96.blurText.bottom - at96.blurText.top, 20);  // two lines of 11-pixel text
    EXPECT_GE(at144.blurText.bottom - at144.blurText.top,
              scaled(at96.blurText.bottom - at96.blurText.top) - 4);
    EXPECT_NEAR(at144.ok.top, scaled(at96.ok.top), 6);
    EXPECT_GE(at144.linkText.right - at144.linkText.left,
              scaled(at96.linkText.right - at96.linkText.left) - 8);
    EXPECT_GE(at144.linkText.bottom - at144.linkText.top, at96.linkText.bottom - at96.linkText.top + 3);
}

}  // namespace
