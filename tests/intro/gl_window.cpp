#include "gl_window.h"

#include "framework/controls.h"
#include "shared/tick_clock.h"

#include <GL/gl.h>

#include <stdexcept>

namespace {

std::uint32_t testTick = 1;
std::uint32_t TestTicks() { return testTick; }

}  // namespace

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

std::vector<Rgb> GLWindow::ReadShown() const
{
    glFinish();
    std::vector<Rgb> frame(static_cast<std::size_t>(width_) * height_);
    glReadBuffer(GL_FRONT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, frame.data());
    glReadBuffer(GL_BACK);
    return frame;
}

Rgb GLWindow::At(const std::vector<Rgb>& frame, int x, int y) const
{
    return frame[static_cast<std::size_t>(height_ - 1 - y) * width_ + x];
}

void SetTestTick(std::uint32_t tick)
{
    if (tick == 0)
        throw std::invalid_argument("tick 0 means no frame yet");
    testTick = tick;
    SetTickSource(TestTicks);
}

int GLInteger(unsigned name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}
