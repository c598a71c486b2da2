// The two process-wide ARB_multitexture entry points and their loader.
#include "glview/glv.h"
#include "shared/shared.h"

void(KESTRUNE_APIENTRY* glActiveTextureARB)(GLenum texture) = nullptr;
void(KESTRUNE_APIENTRY* glMultiTexCoord2fARB)(GLenum target, GLfloat s, GLfloat t) = nullptr;

// Stores what the current context reports, null included: callers require
// GL_ARB_multitexture (a start-up check) before they draw through these.
namespace {
// wglGetProcAddress answers with a generic procedure; void (*)() converts to
// any function pointer type without a cast-function-type warning.
template <class Pointer>
void Load(Pointer& pointer, const char* name)
{
    pointer = reinterpret_cast<Pointer>(reinterpret_cast<void (*)()>(wglGetProcAddress(name)));
}
}  // namespace

void LoadMultitexture()
{
    Load(glActiveTextureARB, "glActiveTextureARB");
    Load(glMultiTexCoord2fARB, "glMultiTexCoord2fARB");
}
