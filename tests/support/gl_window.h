// The tests' GL window: a shown, borderless, black form at the screen's
// top-left corner with a chosen client size, a double-buffered view on it,
// and what the screen shows over it read back through GDI. Tests that make
// their views themselves take the form alone.
#pragma once

#include "framework/bitmap.h"
#include "framework/form.h"
#include "glview/gl_view.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Rgb {
    std::uint8_t r, g, b;
};

// A shown, borderless, black form at the screen's top-left corner with this
// client size, owned by the application (made on first use).
TForm* NewForm(int clientWidth, int clientHeight);

// The form's client area as the screen shows it, 32 bits per pixel.
std::unique_ptr<TBitmap> Capture(TForm* form);
// Its top-left width x height pixels.
std::unique_ptr<TBitmap> Capture(TForm* form, int width, int height);

// Empty when the two pictures are equal; else where and how they differ.
std::string Difference(const TBitmap& got, const TBitmap& want);

class GlWindow {
public:
    // A NewForm form with a view (flags 1) whose context is current. Raises
    // std::runtime_error when the form does not get this client size.
    GlWindow(int width, int height);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    GlView& View() { return *view_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The frame on screen over the client area, top row first, once GL has
    // finished drawing.
    std::vector<Rgb> ReadShown() const;
    // One pixel of a frame read by ReadShown, (x, y) from the top-left corner.
    Rgb At(const std::vector<Rgb>& frame, int x, int y) const;

private:
    int width_, height_;
    TForm* form_;
    std::unique_ptr<GlView> view_;
};
