/*
 * Shows a black borderless form with a GlView on it and reads frames back from the screen, not
 * from OpenGL's buffers, so anything covering the form is read too.
 */
#include "framework/form.h"
#include "framework/graphics.h"

#include "gl_window.h"
#include "tests/screen_pixels.h"

#include <GL/gl.h>

#include <stdexcept>

GLWindow::GLWindow(int width, int height) : width_(width), height_(height), form_(new TForm(nullptr))
{
    form_->SetBorderStyle(bsNone);
    form_->SetBounds(0, 0, width, height);
    form_->SetColor(clBlack);
    form_->Show();
    view_ = std::make_unique<GlView>(form_, 1);
    if (form_->ClientWidth() != width || form_->ClientHeight() != height)
        throw std::runtime_error("the test window did not get its size");
}

GLWindow::~GLWindow()
{
    // The view was made on the form, so it goes before the form is deleted.
    view_.reset();
    delete form_;
}

// What the screen shows over the client area.
std::vector<Rgb> GLWindow::ReadShown() const
{
    glFinish();
    POINT origin = {0, 0};
    ClientToScreen(form_->Handle(), &origin);
    const std::vector<DWORD> pixels =
        ReadPixels(nullptr, {origin.x, origin.y, origin.x + width_, origin.y + height_});
    std::vector<Rgb> frame(pixels.size());
    // A pixel of 0x00102030 gives r 0x10, g 0x20 and b 0x30.
    for (std::size_t i = 0; i < frame.size(); ++i)
        frame[i] = Rgb{std::uint8_t(pixels[i] >> 16), std::uint8_t(pixels[i] >> 8), std::uint8_t(pixels[i])};
    return frame;
}

Rgb GLWindow::At(const std::vector<Rgb>& frame, int x, int y) const
{
    // x and y must lie inside the frame; at width 4, (1, 2) is element 9.
    return frame[static_cast<std::size_t>(y) * width_ + x];
}

int GLInteger(unsigned name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}
