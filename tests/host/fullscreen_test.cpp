// What the full-screen start works out before the start-up checks: the
// requirements raised to what the intro needs, and the display mode behind
// the settings' selection.
#include "host/fullscreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks two calculations that precede a full-screen run, each by a table of cases. A row of the
// first table is copied into a Requirements, put through RaiseRequirements and compared field by
// field with the raised values. The second test fills a run's ModeTable with rows that show their
// own index and asks SelectedDisplayMode for an item of the settings' list. A failure prints the
// row's label or item index, so it names its case.
TEST(RaiseRequirements, RaisesUnitsSizeAndAddsTheMultitextureExtensionOnce)
{
    // The floor is 2 units and a size of 512: 1 and 256 become 2 and 512, while 4 and 2048 stay.
    // The extension's name is matched whole and without regard to case, so the lower-case spelling
    // counts as present and the longer name does not; an added name goes last.
    struct Case {
        const char* what;
        std::int32_t units, size;
        std::vector<std::string> extensions;
        std::int32_t raisedUnits, raisedSize;
        std::vector<std::string> raisedExtensions;
    } cases[] = {
        {"above the floor", 4, 2048, {"GL_ARB_multitexture"}, 4, 2048, {"GL_ARB_multitexture"}},
        {"below the floor", 1, 256, {}, 2, 512, {"GL_ARB_multitexture"}},
        {"at the floor", 2, 512, {}, 2, 512, {"GL_ARB_multitexture"}},
        {"nothing asked", 0, 0, {}, 2, 512, {"GL_ARB_multitexture"}},
        {"listed in lower case", 1, 1024, {"gl_arb_multitexture"}, 2, 1024, {"gl_arb_multitexture"}},
        {"appended after the module's names",
         3,
         4096,
         {"GL_EXT_bgra", "GL_ARB_texture_cube_map"},
         3,
         4096,
         {"GL_EXT_bgra", "GL_ARB_texture_cube_map", "GL_ARB_multitexture"}},
        {"a name that only begins alike",
         2,
         512,
         {"GL_ARB_multitexture_extra"},
         2,
         512,
         {"GL_ARB_multitexture_extra", "GL_ARB_multitexture"}},
    };
    for (const Case& c : cases) {
        Requirements r;
        r.minTextureUnits = c.units;
        r.minTextureSize = c.size;
        // These two have no floor in the raise; the values are set only to show that they come
        // through unchanged.
        r.minCpuMHz = 500;
        r.minTriangleRate = 77;
        r.requiredExtensions = c.extensions;

        const Requirements raised = RaiseRequirements(r);

        EXPECT_EQ(raised.minTextureUnits, c.raisedUnits) << c.what;
        EXPECT_EQ(raised.minTextureSize, c.raisedSize) << c.what;
        EXPECT_EQ(raised.minCpuMHz, 500) << c.what;
        EXPECT_EQ(raised.minTriangleRate, 77) << c.what;
        EXPECT_EQ(raised.requiredExtensions, c.raisedExtensions) << c.what;
    }
}

// A run whose table is full of recognisable rows.
class SelectedDisplayModeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The size alone tells the row, and the rate runs through 0, 30 and 60: row 2 is 802 x 602
        // at 60.
        for (int i = 0; i < kModeTableRows; ++i) run.ModeTable.push_back({800 + i, 600 + i, 32, i % 3 * 30});
    }
    static constexpr int kModeTableRows = RunState::kModeTableRows;
    RunState run{CommandLine{}, RealSystemCalls()};
};

TEST_F(SelectedDisplayModeTest, ItemZeroOrNoSelectionKeepsTheDesktopElseRowIndexMinusOne)
{
    // Item n stands for row n - 1, so item 3 gives row 2 and item kModeTableRows the last row. A
    // mode of all zeros means that the desktop's own is kept.
    struct Case {
        int itemIndex;
        DisplayMode expected;
    } cases[] = {
        {0, {0, 0, 0, 0}},
        {-1, {0, 0, 0, 0}},
        {1, {800, 600, 32, 0}},
        {3, {802, 602, 32, 60}},
        {kModeTableRows,
         {800 + kModeTableRows - 1, 600 + kModeTableRows - 1, 32, (kModeTableRows - 1) % 3 * 30}},
        // Past the table there is no row: the desktop's mode.
        {kModeTableRows + 1, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        DisplayMode mode = SelectedDisplayMode(run, c.itemIndex);
        EXPECT_EQ(mode.pelsWidth, c.expected.pelsWidth) << c.itemIndex;
        EXPECT_EQ(mode.pelsHeight, c.expected.pelsHeight) << c.itemIndex;
        EXPECT_EQ(mode.bitsPerPel, c.expected.bitsPerPel) << c.itemIndex;
        EXPECT_EQ(mode.displayFrequency, c.expected.displayFrequency) << c.itemIndex;
    }
}

}  // namespace
