// What the screen shows, read through GDI: whole-screen pictures, pixel
// counts over rectangles, and text drawn here the way the saver draws it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

inline int Red(DWORD pixel)
{
    return int(pixel >> 16 & 0xFF);
}
inline int Green(DWORD pixel)
{
    return int(pixel >> 8 & 0xFF);
}
inline int Blue(DWORD pixel)
{
    return int(pixel & 0xFF);
}
inline DWORD Rgb(int red, int green, int blue)
{
    return DWORD(red) << 16 | DWORD(green) << 8 | DWORD(blue);
}

// Every channel at most `limit`.
inline bool IsDark(DWORD pixel, int limit = 16)
{
    return Red(pixel) <= limit && Green(pixel) <= limit && Blue(pixel) <= limit;
}
// The brightest channel at least `floor`.
inline bool IsBright(DWORD pixel, int floor = 160)
{
    return Red(pixel) >= floor || Green(pixel) >= floor || Blue(pixel) >= floor;
}
// Within `tolerance` of `colour` in every channel.
bool IsNear(DWORD pixel, DWORD colour, int tolerance);

// A picture of the screen (or of a drawing), 0x00RRGGBB, rows top first.
struct Picture {
    int width = 0, height = 0;
    std::vector<DWORD> pixels;

    DWORD At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    // Pixels inside `area` (clipped to the picture) for which `test` holds.
    int Count(RECT area, const std::function<bool(DWORD)>& test) const;
    // The smallest rectangle holding every pixel for which `test` holds;
    // empty when there is none.
    RECT Bounds(RECT area, const std::function<bool(DWORD)>& test) const;
    // Kept as a .bmp under the test's working folder, to look at, and named
    // in the evidence of the run.
    void Save(const std::string& name) const;
};

Picture ScreenShot();
RECT ScreenRect();
// A picture of `area` of the virtual screen: on a display of several
// monitors, of one of them.
Picture ScreenShotOf(const RECT& area);

// Text as the saver's canvas writes it (the default 8-point "MS Sans
// Serif", opaque black behind it), drawn here in a picture of its own.
Picture CanvasText(const std::string& text, DWORD colour);
// How many pixels of the text's box placed at (x, y) differ on the screen:
// 0 when the screen shows exactly that text there.
int TextMismatches(const Picture& screen, int x, int y, const Picture& text);
