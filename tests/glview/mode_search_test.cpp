/*
 * Runs the display-mode search against a fixed table of modes instead of a real display, so each
 * result can be traced to one row. A case fills a StandInDisplay, Enumerating wraps it as the
 * callback the search calls, and the search rewrites the DisplayMode passed to it while returning
 * the enumerated record. The tests cover which row wins, the order in which indices are asked for,
 * and the failure that leaves the request untouched. ModeLine's wording is checked separately.
 */
#include "glview/mode_search.h"

#include "framework/sysutils.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Mode {
    DWORD width, height, bits, frequency;
};

// The display the enumeration describes, set by each case, and the
// indices the enumeration was asked for.
struct StandInDisplay {
    std::vector<Mode> modes;
    std::vector<DWORD> askedIndices = {};
};

// The enumeration of `display`'s modes.
EnumDisplaySettingsFn Enumerating(StandInDisplay& display)
{
    // The callback holds the display by reference, so the StandInDisplay must outlive the search.
    // Returning FALSE past the last row is what ends a pass that has found nothing.
    return [&display](LPCSTR device, DWORD index, DEVMODEA* mode) -> BOOL {
        EXPECT_EQ(device, nullptr);
        EXPECT_EQ(mode->dmSize, sizeof(DEVMODEA));
        display.askedIndices.push_back(index);
        if (index >= display.modes.size()) return FALSE;
        const Mode& m = display.modes[index];
        mode->dmPelsWidth = m.width;
        mode->dmPelsHeight = m.height;
        mode->dmBitsPerPel = m.bits;
        mode->dmDisplayFrequency = m.frequency;
        // Tells the records apart beyond the compared fields.
        mode->dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL | DM_DISPLAYFREQUENCY;
        // Row 3 carries 103 here, so a test can name the row a record came from even where rows
        // share a size.
        mode->dmLogPixels = WORD(100 + index);
        return TRUE;
    };
}

// The order of the rows matters. 1024x768 appears first at 16 bits (row 1), then at 32 bits with
// 75 Hz (row 2) and 85 Hz (row 3), so each pass has a different first match.
const std::vector<Mode> kDisplay = {
    {800, 600, 32, 60},  {1024, 768, 16, 60},  {1024, 768, 32, 75},
    {1024, 768, 32, 85}, {1280, 1024, 32, 60}, {1280, 1024, 32, 75},
};

}  // namespace

TEST(FindDisplayMode, ThreePassesTakeTheFirstMatchOfTheEarliestPass)
{
    struct Case {
        DisplayMode asked;
        DWORD foundIndex;
        DisplayMode after;
    } cases[] = {
        // pass 1: all four equal, even where an earlier row matches pass 2 or 3
        {{1024, 768, 32, 85}, 3, {1024, 768, 32, 85}},
        {{1280, 1024, 32, 75}, 5, {1280, 1024, 32, 75}},
        // pass 2: size and depth; the frequency is said to be 60
        {{1024, 768, 32, 0}, 2, {1024, 768, 32, 60}},
        {{1280, 1024, 32, 100}, 4, {1280, 1024, 32, 60}},
        // pass 3: size only; the first such row gives its depth
        {{1024, 768, 24, 85}, 1, {1024, 768, 16, 60}},
        {{800, 600, 8, 0}, 0, {800, 600, 32, 60}},
    };
    for (const Case& c : cases) {
        StandInDisplay display{kDisplay};
        DisplayMode mode = c.asked;
        // The search changes `mode` in place. Asked for 1024x768x32 at 0 Hz it returns row 2,
        // whose record says 75 Hz, while `mode` now says 60.
        const DEVMODEA found = FindDisplayMode(mode, Enumerating(display));
        EXPECT_EQ(found.dmLogPixels, 100 + c.foundIndex) << ModeLine(c.asked);
        // The enumerated record, not the rewritten DisplayMode.
        const Mode& row = kDisplay[c.foundIndex];
        EXPECT_EQ(found.dmBitsPerPel, row.bits);
        EXPECT_EQ(found.dmDisplayFrequency, row.frequency);
        EXPECT_EQ(mode.pelsWidth, c.after.pelsWidth);
        EXPECT_EQ(mode.pelsHeight, c.after.pelsHeight);
        EXPECT_EQ(mode.bitsPerPel, c.after.bitsPerPel);
        EXPECT_EQ(mode.displayFrequency, c.after.displayFrequency);
    }
}

TEST(FindDisplayMode, EachPassEnumeratesFromIndexZeroAndStopsAtItsMatch)
{
    StandInDisplay display{kDisplay};
    // No row has a frequency of 0, so pass 1 asks for rows 0 to 5 and learns at index 6 that the
    // list has ended.
    DisplayMode pass2{1024, 768, 32, 0};
    FindDisplayMode(pass2, Enumerating(display));
    // pass 1 runs to the end (0..6), pass 2 stops at row 2
    const std::vector<DWORD> expected = {0, 1, 2, 3, 4, 5, 6, 0, 1, 2};
    EXPECT_EQ(display.askedIndices, expected);
}

TEST(FindDisplayMode, NoMatchRaisesAndLeavesTheModeAlone)
{
    // The second request joins the width of one row to the height of another, so matching either
    // alone is not enough.
    struct Case {
        std::vector<Mode> modes;
        DisplayMode asked;
    } cases[] = {
        {kDisplay, {1600, 1200, 32, 60}},
        {kDisplay, {1024, 600, 32, 60}},
        {kDisplay, {1024, -768, 32, 60}},
        {{}, {1024, 768, 32, 60}},
    };
    for (const Case& c : cases) {
        StandInDisplay display{c.modes};
        DisplayMode mode = c.asked;
        try {
            FindDisplayMode(mode, Enumerating(display));
            ADD_FAILURE() << "found " << ModeLine(c.asked);
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Selected resolution not found!");
        }
        EXPECT_EQ(mode.bitsPerPel, c.asked.bitsPerPel);
        EXPECT_EQ(mode.displayFrequency, c.asked.displayFrequency);
    }
}

TEST(ModeLine, DesktopOrTheFourNumbers)
{
    struct Case {
        DisplayMode mode;
        const char* line;
    } cases[] = {
        {{0, 0, 0, 0}, "Using desktop resolution"},
        {{-1, 768, 32, 60}, "Using desktop resolution"},
        {{1024, 768, 32, 60}, "Resolution set to 1024x768x32x60"},
        {{800, 600, 16, 75}, "Resolution set to 800x600x16x75"},
    };
    for (const Case& c : cases) EXPECT_EQ(ModeLine(c.mode), c.line);
}
