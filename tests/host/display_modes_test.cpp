// The display modes a run may switch to, from a supplied list of modes:
// the list the settings dialog offers, and the mode behind a selection.
#include "host/display_modes.h"

#include "framework/application.h"
#include "framework/controls.h"
#include "host/settings.h"
#include "host/settings_dialog.h"
#include "shared/system_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Mode {
    DWORD width, height, bits, hz;
};

// A stand-in for EnumDisplaySettingsA that lists `listed`.
EnumDisplaySettingsFn Listing(const std::vector<Mode>& listed)
{
    return [&listed](LPCSTR device, DWORD i, DEVMODEA* m) -> BOOL {
        EXPECT_EQ(device, nullptr);  // the primary display
        EXPECT_EQ(m->dmSize, sizeof *m);
        if (i >= listed.size()) return FALSE;
        m->dmPelsWidth = listed[i].width;
        m->dmPelsHeight = listed[i].height;
        m->dmBitsPerPel = listed[i].bits;
        m->dmDisplayFrequency = listed[i].hz;
        return TRUE;
    };
}

TEST(DisplayModes, FiltersAndTextsFollowTheSystemsOrder)
{
    const std::vector<Mode> listed = {
        {1024, 768, 16, 85}, {640, 480, 32, 60},   {1024, 768, 8, 60},   {600, 400, 32, 0},
        {601, 400, 32, 0},   {1600, 1200, 32, 75}, {1601, 1200, 32, 60}, {800, 600, 32, 0},
        {1024, 768, 16, 85}, {1280, 4000, 24, 0},
    };
    const std::vector<ListedMode> modes = ListDisplayModes(Listing(listed));
    std::vector<std::string> expected = {"1024x768x16  85Hz",  "640x480x32  60Hz", "601x400x32",
                                         "1600x1200x32  75Hz", "800x600x32",       "1024x768x16  85Hz",
                                         "1280x4000x24"};
    ASSERT_EQ(modes.size(), expected.size());
    for (size_t i = 0; i < modes.size(); ++i) EXPECT_EQ(modes[i].text, expected[i]) << i;
    EXPECT_EQ(modes[3].mode.pelsWidth, 1600);
    EXPECT_EQ(modes[3].mode.pelsHeight, 1200);
    EXPECT_EQ(modes[3].mode.bitsPerPel, 32);
    EXPECT_EQ(modes[3].mode.displayFrequency, 75);
    EXPECT_EQ(modes[4].mode.displayFrequency, 0);
}

// The dialog's list: the desktop's own mode, then at most 500 listed ones.
TEST(DisplayModes, TheDialogsListStopsWhenFull)
{
    std::vector<Mode> listed;
    for (DWORD i = 0; i < 620; ++i) listed.push_back({800 + i % 700, 600, 32, i});
    EXPECT_EQ(ListDisplayModes(Listing(listed)).size(), 500u);
    TApplication app;
    SystemCalls system = RealSystemCalls();
    system.enumDisplaySettings = Listing(listed);
    SettingsDialog dialog(&app, Settings{}, system);
    TComboBox& list = *dialog.resolutionList;
    EXPECT_EQ(list.ItemCount(), 501);
    EXPECT_EQ(list.Item(0), "desktop resolution");
    EXPECT_EQ(list.Item(500), "1299x600x32  499Hz");  // mode 499, the last that fits
}

TEST(DisplayModes, TheSystemListsAtLeastTheCurrentMode)
{
    DEVMODEA current{};
    current.dmSize = sizeof current;
    ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &current));
    bool found = false;
    // Looks for the current size anywhere in the real list, as the system's order is not known
    // here. rfind with position 0 tests only whether the text starts with the width.
    for (const ListedMode& listedMode : ListDisplayModes(RealSystemCalls().enumDisplaySettings))
        found = found || (listedMode.mode.pelsWidth == int(current.dmPelsWidth) &&
                          listedMode.mode.pelsHeight == int(current.dmPelsHeight) &&
                          listedMode.text.rfind(std::to_string(current.dmPelsWidth) + "x", 0) == 0);
    EXPECT_TRUE(found);
}

// Item n stands for modes[n - 1], and four zeros mean that the desktop's mode is kept. Item -1 is
// a combo box with nothing selected.
TEST(DisplayModes, ItemZeroOrNoSelectionKeepsTheDesktopElseListedModeItemMinusOne)
{
    std::vector<ListedMode> modes;
    // Width and height grow with the index and the frequency cycles through 0, 30 and 60, so a
    // selection off by one shows in three fields. Item 3 is index 2: 802 x 602 at 2 % 3 * 30 = 60
    // Hz.
    for (int i = 0; i < kListedModesMax; ++i) modes.push_back({"", {800 + i, 600 + i, 32, i % 3 * 30}});
    struct Case {
        int item;
        DisplayMode expected;
    } cases[] = {
        {0, {0, 0, 0, 0}},
        {-1, {0, 0, 0, 0}},
        {1, {800, 600, 32, 0}},
        {3, {802, 602, 32, 60}},
        {kListedModesMax,
         {800 + kListedModesMax - 1, 600 + kListedModesMax - 1, 32, (kListedModesMax - 1) % 3 * 30}},
        // Past the list there is no mode: the desktop's.
        {kListedModesMax + 1, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        DisplayMode mode = SelectedDisplayMode(modes, c.item);
        EXPECT_EQ(mode.pelsWidth, c.expected.pelsWidth) << c.item;
        EXPECT_EQ(mode.pelsHeight, c.expected.pelsHeight) << c.item;
        EXPECT_EQ(mode.bitsPerPel, c.expected.bitsPerPel) << c.item;
        EXPECT_EQ(mode.displayFrequency, c.expected.displayFrequency) << c.item;
    }
}

}  // namespace
