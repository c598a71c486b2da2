/*
 * Reads values, matrices and the viewport from the GL context current on the calling thread, and
 * applies such a matrix to a point.
 */
#include "tests/support/gl_state.h"

#include <windows.h>

#include <GL/gl.h>

int GLInteger(unsigned name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

Matrix CurrentMatrix(unsigned which)
{
    Matrix m{};
    glGetDoublev(which, m.data());
    return m;
}

std::array<int, 4> CurrentViewport()
{
    GLint v[4] = {};
    glGetIntegerv(GL_VIEWPORT, v);
    return {v[0], v[1], v[2], v[3]};
}

std::array<double, 3> Transform(const Matrix& m, double x, double y, double z)
{
    // The matrix is column-major, so its bottom row is elements 3, 7, 11 and 15; without a
    // projection w is normally 1.
    const double w = m[3] * x + m[7] * y + m[11] * z + m[15];
    return {(m[0] * x + m[4] * y + m[8] * z + m[12]) / w, (m[1] * x + m[5] * y + m[9] * z + m[13]) / w,
            (m[2] * x + m[6] * y + m[10] * z + m[14]) / w};
}
