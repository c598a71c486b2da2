/*
 * Paints a fixed block of text centred on a white desktop, returns the same lines as words, and
 * takes a picture of a saver run once that desktop has begun to turn. The painter and the
 * brightness test both use TextArea, so the pixels counted are those the block was painted on. The
 * painted lines and the word list come from one table, so text read back from the screen can be
 * compared with it.
 */
#include "tests/support/desktop_text.h"

#include "tests/support/backdrop.h"
#include "tests/support/screen_text.h"
#include "tests/support/waits.h"

#include <chrono>
#include <iterator>
#include <sstream>

namespace {

const char* const kLines[] = {
    "Dear Anna, thank you for the photos from the garden party last weekend.",
    "The roses look wonderful this year and the children clearly had fun.",
    "We are planning a short trip to the coast in the middle of August,",
    "probably with the old green car, if it still starts after the winter.",
    "Please remind your brother that the meeting moved to Thursday morning",
    "and that he should bring the printed budget, the maps and the tickets.",
    "Invoice number seven is still open; the bank has not received payment.",
    "Lunch at noon tomorrow in the small kitchen, everybody is welcome.",
    "The quarterly report needs two more charts and a shorter summary page.",
    "Our neighbour found a black cat sitting quietly under the apple tree.",
    "Remember to water the plants, feed the fish and lock the garage door.",
    "Best wishes from all of us, and see you soon at the station.",
};
constexpr int kLineHeight = 18, kMargin = 28;
// Adding or removing a line needs a new kTextHeight in the header as well: 12 lines of 18 pixels
// make 216.
static_assert(kTextHeight == int(std::size(kLines)) * kLineHeight, "the text's height is its lines'");

}  // namespace

void WriteText(HDC dc, int left, int top)
{
    // A negative height asks for characters of 13 pixels; a positive one would set the height of
    // the whole cell, leading included.
    HFONT font =
        CreateFontA(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Tahoma");
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextColor(dc, RGB(20, 20, 20));
    SetBkMode(dc, TRANSPARENT);
    for (std::size_t i = 0; i < std::size(kLines); ++i)
        TextOutA(dc, left, top + int(i) * kLineHeight, kLines[i], int(std::string(kLines[i]).size()));
    // The font has to leave the device context before it is deleted, as GDI does not free an
    // object that is still selected.
    SelectObject(dc, oldFont);
    DeleteObject(font);
}

RECT TextArea()
{
    const int left = (GetSystemMetrics(SM_CXSCREEN) - kTextWidth) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - kTextHeight) / 2;
    // On a 1024 x 768 screen the text starts at (202, 276), and the area with its margins is (174,
    // 248) to (850, 520).
    return RECT{left - kMargin, top - kMargin, left + kTextWidth + kMargin, top + kTextHeight + kMargin};
}

void PaintText(HDC dc, const RECT& client)
{
    FillWith(dc, client, 0xFFFFFF);
    const RECT area = TextArea();
    WriteText(dc, area.left + kMargin, area.top + kMargin);
}

std::vector<std::string> PaintedWords()
{
    std::vector<std::string> words;
    for (const char* line : kLines) {
        std::istringstream in(line);
        const std::vector<std::string> lineWords = WordsOf(in);
        words.insert(words.end(), lineWords.begin(), lineWords.end());
    }
    return words;
}

bool ShotOfTheTurningText(const SaverProcess& saver, Picture& shot)
{
    HWND form = WaitForFullScreenForm(saver.Id(), kFormCoversTheScreenWithin);
    if (!form || !WaitForCaptionStart(form, "Kestrune, ", kChecksEndWithin)) return false;
    // The twelve seconds of intro; then the first picture of the white
    // desktop, and a second more: turned by about a degree.
    PumpFor(kIntroAlmostOver);
    const auto end = std::chrono::steady_clock::now() + kTurningDesktopShowsWithin.Duration();
    const RECT area = TextArea();
    const int pixels = int((area.right - area.left) * (area.bottom - area.top));
    // The area is 676 x 272 pixels, so the wait ends once 91936 of them are bright. Running out of
    // time is not a failure: the picture is taken all the same, and it is for the caller to judge
    // it.
    while (ScreenShot().Count(area, [](DWORD p) { return IsBright(p, 200); }) < pixels / 2 &&
           std::chrono::steady_clock::now() < end)
        PumpFor(100);
    PumpFor(kFirstTurnPicture);
    shot = ScreenShot();
    return true;
}
