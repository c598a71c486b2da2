// Test support for drawing tests: a borderless form of a chosen client size
// at the screen's top-left corner with a double-buffered GlView on it, reading
// the shown frame back.
#pragma once

#include "glview/gl_view.h"

#include <cstdint>
#include <memory>
#include <vector>

class TForm;

struct Rgb {
    std::uint8_t r, g, b;
};

class GLWindow {
public:
    GLWindow(int width, int height);
    ~GLWindow();
    GLWindow(const GLWindow&) = delete;
    GLWindow& operator=(const GLWindow&) = delete;

    GlView& View() { return *view_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The frame on screen over the client area, top row first.
    std::vector<Rgb> ReadShown() const;
    // One pixel of a frame read by ReadShown, (x, y) from the top-left corner.
    Rgb At(const std::vector<Rgb>& frame, int x, int y) const;

private:
    int width_, height_;
    TForm* form_;
    std::unique_ptr<GlView> view_;
};

// glGetIntegerv of one value.
int GLInteger(unsigned name);
