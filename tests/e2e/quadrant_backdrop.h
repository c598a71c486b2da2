// A window of the test's own over the whole screen, painted in four
// coloured quadrants: a desktop whose capture can be recognised, turned or
// not, in the saver's pictures.
#pragma once

#include <windows.h>

class QuadrantBackdrop {
public:
    // Quadrant colours, 0x00RRGGBB.
    static constexpr DWORD TopLeft = 0xE02828, TopRight = 0x28C83C, BottomLeft = 0x283CE0,
                           BottomRight = 0xE6D228;

    QuadrantBackdrop();  // shown, painted and in front
    ~QuadrantBackdrop();
    QuadrantBackdrop(const QuadrantBackdrop&) = delete;
    QuadrantBackdrop& operator=(const QuadrantBackdrop&) = delete;

    // The colour of the quadrant that holds a point of a width x height
    // picture of it.
    static DWORD ColourAt(double x, double y, int width, int height);

private:
    HWND window_ = nullptr;
};
