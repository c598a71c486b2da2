// OpenGL's error state as Exceptions: the reason GLU gives for an error
// code, and the check made after the steps whose failure would otherwise
// show only as a wrong or missing picture (a texture upload, the view's
// set-up).
#pragma once

#include <windows.h>

#include <GL/gl.h>

#include <string>

// gluErrorString's text for a GL or GLU error code; "error N" for a code
// it has no text for.
std::string GLErrorReason(GLenum code);

// Raises Exception "OpenGL error after <where>: <reason>" when glGetError
// reports an error (reading it clears it).
void CheckGLError(const char* where);

// CheckGLError in a build with assertions; nothing in a release build,
// which queries no GL errors.
inline void DebugCheckGLError([[maybe_unused]] const char* where)
{
#ifndef NDEBUG
    CheckGLError(where);
#endif
}
