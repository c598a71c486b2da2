// Test helpers: a real borderless form on the display, its pixels read back
// from the window, and GL state of the current context.
#pragma once

#include "framework/bitmap.h"
#include "framework/form.h"

#include <windows.h>

#include <array>
#include <memory>
#include <string>

// A shown, borderless form at the screen's top-left corner with this client
// size, owned by the application (made on first use).
TForm* NewForm(int clientWidth, int clientHeight);

// Gives the form's window an OpenGL pixel format other than the one a view
// with flags 1 chooses, so that the view's SetPixelFormat is refused.
void TakePixelFormat(TForm* form);

// The form's client area as the window shows it, 32 bits per pixel.
std::unique_ptr<TBitmap> Capture(TForm* form);
// Its top-left width x height pixels.
std::unique_ptr<TBitmap> Capture(TForm* form, int width, int height);

// Empty when the two pictures are equal; else where and how they differ.
std::string Difference(const TBitmap& got, const TBitmap& want);

// Column-major 4 x 4, as glGetDoublev gives it.
using Matrix = std::array<double, 16>;
Matrix CurrentMatrix(unsigned which);  // GL_MODELVIEW_MATRIX or GL_PROJECTION_MATRIX
std::array<int, 4> CurrentViewport();
// m * (x, y, z, 1), divided by w.
std::array<double, 3> Transform(const Matrix& m, double x, double y, double z);
