#include "content/gl_error.h"

#include "framework/sysutils.h"

#include <GL/glu.h>

std::string GLErrorReason(GLenum code)
{
    const GLubyte* text = gluErrorString(code);
    if (!text) return Format("error %u", unsigned(code));
    return reinterpret_cast<const char*>(text);
}

void CheckGLError(const char* where)
{
    // Only the first error is read: without a current context glGetError
    // may answer with an error on every call.
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        throw Exception(Format("OpenGL error after %s: %s", where, GLErrorReason(error).c_str()));
}
