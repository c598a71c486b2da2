/*
 * Shows a borderless form, puts a GL view on it and reads back what the screen shows over its
 * client area, as a bitmap or as colour triples. Both ways go through Shown, which copies from the
 * screen and not from GL, so a window lying over the form would be in the picture too. Difference
 * then tells in words how two such bitmaps differ.
 */
#include "tests/support/gl_window.h"

#include "framework/application.h"
#include "framework/graphics.h"
#include "framework/sysutils.h"
#include "glview/multitexture.h"
#include "tests/support/screen_pixels.h"

#include <GL/gl.h>

#include <cstring>
#include <stdexcept>

namespace {

// What the screen shows over the form's top-left width x height pixels.
std::vector<DWORD> Shown(TForm* form, int width, int height)
{
    POINT origin = {0, 0};
    ClientToScreen(form->Handle(), &origin);
    return ReadPixels(nullptr, {origin.x, origin.y, origin.x + width, origin.y + height});
}

}  // namespace

TForm* NewForm(int clientWidth, int clientHeight)
{
    // The new object is not stored here: the next line relies on its constructor having set
    // Application.
    if (!Application) new TApplication;
    TForm* form = new TForm(Application);
    form->SetBorderStyle(bsNone);
    form->SetColor(clBlack);
    form->SetBounds(0, 0, clientWidth, clientHeight);
    form->Show();
    Application->ProcessMessages();
    return form;
}

std::unique_ptr<TBitmap> Capture(TForm* form)
{
    return Capture(form, form->ClientWidth(), form->ClientHeight());
}

std::unique_ptr<TBitmap> Capture(TForm* form, int width, int height)
{
    auto picture = std::make_unique<TBitmap>();
    picture->SetPixelFormat(pf32bit);
    picture->SetSize(width, height);
    const std::vector<DWORD> pixels = Shown(form, width, height);
    for (int y = 0; y < height; ++y)  // 32-bit rows: blue, green, red, unused, as the pixels are stored
        std::memcpy(picture->ScanLine(y), &pixels[size_t(y) * size_t(width)], size_t(width) * sizeof(DWORD));
    return picture;
}

std::string Difference(const TBitmap& got, const TBitmap& want)
{
    if (got.Width() != want.Width() || got.Height() != want.Height())
        return Format("size %dx%d, expected %dx%d", got.Width(), got.Height(), want.Width(), want.Height());
    int count = 0;
    std::string first;
    for (int y = 0; y < got.Height(); ++y)
        for (int x = 0; x < got.Width(); ++x)
            if (got.Pixel(x, y) != want.Pixel(x, y)) {
                // The scan goes row by row from the top, so the pixel described is the leftmost
                // one of the topmost row that differs; the later ones are only counted.
                if (count++ == 0)
                    first = Format("(%d, %d) is %06X, expected %06X", x, y, unsigned(got.Pixel(x, y)),
                                   unsigned(want.Pixel(x, y)));
            }
    return count ? Format("%d pixels differ, first ", count) + first : "";
}

GlWindow::GlWindow(int width, int height) : width_(width), height_(height), form_(NewForm(width, height))
{
    if (form_->ClientWidth() != width || form_->ClientHeight() != height) {
        // The destructor does not run for an object whose constructor throws, so the form has to
        // be deleted here.
        delete form_;
        throw std::runtime_error("the test window did not get its size");
    }
    try {
        view_ = std::make_unique<GlView>(form_, 1);
        LoadMultitexture(wglGetProcAddress);
    } catch (...) {
        delete form_;
        throw;
    }
}

GlWindow::~GlWindow()
{
    // The view goes before the form it was made on. Left to the member's own destruction, it would
    // outlive the form, since members are destroyed after this body.
    view_.reset();
    delete form_;
}

std::vector<Rgb> GlWindow::ReadShown() const
{
    // GDI reads the screen outside GL's command queue, so pending drawing has to be complete
    // first. Buffers are not swapped here; the caller shows the frame beforehand.
    glFinish();
    const std::vector<DWORD> pixels = Shown(form_, width_, height_);
    std::vector<Rgb> frame(pixels.size());
    // Red is in the third byte: 0x123456 becomes r 0x12, g 0x34, b 0x56.
    for (std::size_t i = 0; i < frame.size(); ++i)
        frame[i] = Rgb{std::uint8_t(pixels[i] >> 16), std::uint8_t(pixels[i] >> 8), std::uint8_t(pixels[i])};
    return frame;
}

Rgb GlWindow::At(const std::vector<Rgb>& frame, int x, int y) const
{
    // The frame must be as wide as this window: at width 100, (3, 2) is element 203.
    return frame[static_cast<std::size_t>(y) * width_ + x];
}
