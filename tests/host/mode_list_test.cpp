// The display-mode list of the settings and the table behind it, from a
// supplied list of modes.
#include "host/mode_list.h"

#include "framework/application.h"
#include "framework/controls.h"
#include "framework/form.h"
#include "shared/system_calls.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Gives FillModeList a made-up list of display modes and compares the combo box's texts with the
// rows of the table behind it. A test fills `listed`, ListedMode hands out one entry for each
// index as the system's function would, and the modes that pass the filter become a text and a
// row. `listed` outlives a single test, so a test that reads it sets it first. The last test asks
// the real system instead.
struct Mode {
    DWORD width, height, bits, hz;
};

// The modes the stand-in for EnumDisplaySettingsA lists.
std::vector<Mode> listed;

BOOL WINAPI ListedMode(LPCSTR device, DWORD i, DEVMODEA* m)
{
    EXPECT_EQ(device, nullptr);  // the primary display
    EXPECT_EQ(m->dmSize, sizeof *m);
    // FALSE past the last mode is how the enumeration ends, and it keeps the index within
    // `listed`.
    if (i >= listed.size()) return FALSE;
    m->dmPelsWidth = listed[i].width;
    m->dmPelsHeight = listed[i].height;
    m->dmBitsPerPel = listed[i].bits;
    m->dmDisplayFrequency = listed[i].hz;
    return TRUE;
}

class ModeListTest : public ::testing::Test {
protected:
    ModeListTest() : form(&app), list(&form, &form) {}
    TApplication app;
    TForm form;
    TComboBox list;
    std::vector<DisplayMode> table;
};

TEST_F(ModeListTest, FiltersAndTextsFollowTheSystemsOrder)
{
    // Ten modes go in and seven come out: the 8-bit one and the widths 600 and 1601 are dropped,
    // while 601 and 1600 stay. A height of 4000 is no obstacle, the repeated mode is listed twice,
    // and a rate of 0 leaves the Hz out of the text.
    listed = {
        {1024, 768, 16, 85}, {640, 480, 32, 60},   {1024, 768, 8, 60},   {600, 400, 32, 0},
        {601, 400, 32, 0},   {1600, 1200, 32, 75}, {1601, 1200, 32, 60}, {800, 600, 32, 0},
        {1024, 768, 16, 85}, {1280, 4000, 24, 0},
    };
    int rows = FillModeList(list, table, 500, ListedMode);
    std::vector<std::string> expected = {"1024x768x16  85Hz",  "640x480x32  60Hz", "601x400x32",
                                         "1600x1200x32  75Hz", "800x600x32",       "1024x768x16  85Hz",
                                         "1280x4000x24"};
    ASSERT_EQ(rows, int(expected.size()));
    ASSERT_EQ(list.ItemCount(), rows);
    for (int i = 0; i < rows; ++i) EXPECT_EQ(list.Item(i), expected[size_t(i)]) << i;
    // Row 3 is the sixth mode supplied, as two before it were dropped.
    EXPECT_EQ(table[3].pelsWidth, 1600);
    EXPECT_EQ(table[3].pelsHeight, 1200);
    EXPECT_EQ(table[3].bitsPerPel, 32);
    EXPECT_EQ(table[3].displayFrequency, 75);
    EXPECT_EQ(table[4].displayFrequency, 0);
    EXPECT_EQ(table.size(), size_t(rows));  // nothing beyond the last row
}

TEST_F(ModeListTest, ListAndTableStopTogetherWhenTheTableIsFull)
{
    listed.clear();
    // The rate is the mode's own number, which tells later where a row came from. The widths run
    // from 800 to 1419, so the filter drops none and only the limit of 500 cuts the list.
    for (DWORD i = 0; i < 620; ++i) listed.push_back({800 + i % 700, 600, 32, i});
    // Filling adds to what the list already holds, so with this entry first, item n belongs to row
    // n - 1: item 500 goes with row 499.
    list.AddItem("desktop resolution");
    int rows = FillModeList(list, table, 500, ListedMode);
    EXPECT_EQ(rows, 500);
    EXPECT_EQ(list.ItemCount(), 501);
    EXPECT_EQ(list.Item(500), "1299x600x32  499Hz");  // mode 499, the last that fits
    ASSERT_EQ(table.size(), 500u);
    EXPECT_EQ(table[499].displayFrequency, 499);
}

TEST_F(ModeListTest, TheSystemListsAtLeastTheCurrentMode)
{
    DEVMODEA current{};
    current.dmSize = sizeof current;
    ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &current));
    FillModeList(list, table, 500, RealSystemCalls().enumDisplaySettings);
    bool found = false;
    // Nothing was put in the list beforehand, so item i and row i belong together here. Searching
    // backwards from position 0 matches only a text that begins with the width; depth and rate are
    // not compared.
    for (int i = 0; i < list.ItemCount(); ++i)
        found = found || (table[i].pelsWidth == int(current.dmPelsWidth) &&
                          table[i].pelsHeight == int(current.dmPelsHeight) &&
                          list.Item(i).rfind(std::to_string(current.dmPelsWidth) + "x", 0) == 0);
    EXPECT_TRUE(found);
}

}  // namespace
