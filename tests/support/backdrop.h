// Windows of the test's own over the screen or one monitor: desktops whose
// capture can be recognised, turned or not, in the saver's pictures.
#pragma once

#include "tests/support/screen_probe.h"

#include <windows.h>

#include <chrono>
#include <functional>

// A window over the whole screen, or over `area` of the virtual screen,
// shown in front and painted by the given function, which fills the
// window's client area.
class Backdrop {
public:
    using Painter = std::function<void(HDC dc, const RECT& client)>;
    explicit Backdrop(Painter paint);
    Backdrop(Painter paint, const RECT& area);
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

private:
    Painter paint_;
    HWND window_ = nullptr;
};

// Fills `area` with one colour, 0x00RRGGBB.
void FillWith(HDC dc, const RECT& area, DWORD rgb);

// A backdrop in four coloured quadrants.
class QuadrantBackdrop : public Backdrop {
public:
    // Quadrant colours, 0x00RRGGBB.
    static constexpr DWORD TopLeft = 0xE02828, TopRight = 0x28C83C, BottomLeft = 0x283CE0,
                           BottomRight = 0xE6D228;

    QuadrantBackdrop();

    // The colour of the quadrant that holds a point of a width x height
    // picture of it.
    static DWORD ColourAt(double x, double y, int width, int height);
    // Whether a picture of the screen shows the four colours in their
    // quadrants, upright or turned a few degrees, sampled in the middle of
    // each.
    static bool ShownIn(const Picture& shot);
    // Waits, from the start of a run's intro, until the screen shows the
    // quadrants: the turning desktop, once the intro is over. False when
    // they did not come within the intro and kTurningDesktopShowsWithin.
    static bool ShowsAfterTheIntro(std::chrono::steady_clock::time_point introStart);
};
