// The state of the current GL context as the tests query it: single values,
// the matrices and the viewport, and the enums past version 1.1 they name.
#pragma once

#include <array>

constexpr unsigned GLActiveTexture = 0x84E0;     // GL_ACTIVE_TEXTURE
constexpr unsigned GLTexture0 = 0x84C0;          // GL_TEXTURE0
constexpr unsigned GLAttribStackDepth = 0x0BB0;  // GL_ATTRIB_STACK_DEPTH

// glGetIntegerv of one value.
int GLInteger(unsigned name);

// Column-major 4 x 4, as glGetDoublev gives it.
using Matrix = std::array<double, 16>;
Matrix CurrentMatrix(unsigned which);  // GL_MODELVIEW_MATRIX or GL_PROJECTION_MATRIX
std::array<int, 4> CurrentViewport();
// m * (x, y, z, 1), divided by w.
std::array<double, 3> Transform(const Matrix& m, double x, double y, double z);
