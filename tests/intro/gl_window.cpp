#include "framework/form.h"
#include "framework/graphics.h"

#include "gl_window.h"

#include <GL/gl.h>

#include <stdexcept>

GLWindow::GLWindow(int width, int height) : width_(width), height_(height), form_(new TForm(nullptr))
{
    form_->SetBorderStyle(bsNone);
    form_->SetBounds(0, 0, width, height);
    form_->SetColor(clBlack);
    form_->Show();
    view_ = std::make_unique<GLV>(form_, 1);
    if (form_->ClientWidth() != width || form_->ClientHeight() != height)
        throw std::runtime_error("the test window did not get its size");
}

GLWindow::~GLWindow()
{
    view_.reset();
    delete form_;
}

// What the screen shows over the client area, through GDI: the GL front
// buffer is not readable under every driver, the screen is.
std::vector<Rgb> GLWindow::ReadShown() const
{
    glFinish();
    POINT origin = {0, 0};
    ClientToScreen(form_->Handle(), &origin);

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!memory || !dib)
        throw std::runtime_error("cannot make a bitmap to read the screen into");
    HGDIOBJ old = SelectObject(memory, dib);
    const bool copied = BitBlt(memory, 0, 0, width_, height_, screen, origin.x, origin.y, SRCCOPY);
    GdiFlush();

    std::vector<Rgb> frame(static_cast<std::size_t>(width_) * height_);
    const auto* bgrx = static_cast<const std::uint8_t*>(bits);
    for (std::size_t i = 0; i < frame.size(); ++i)
        frame[i] = Rgb{bgrx[4 * i + 2], bgrx[4 * i + 1], bgrx[4 * i]};
    SelectObject(memory, old);
    DeleteObject(dib);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    if (!copied)
        throw std::runtime_error("BitBlt from the screen failed");
    return frame;
}

Rgb GLWindow::At(const std::vector<Rgb>& frame, int x, int y) const
{
    return frame[static_cast<std::size_t>(y) * width_ + x];
}

int GLInteger(unsigned name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}
