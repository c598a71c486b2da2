#include "glview/multitexture.h"

PFNGLACTIVETEXTUREARBPROC glActiveTextureARB = nullptr;
PFNGLMULTITEXCOORD2FARBPROC glMultiTexCoord2fARB = nullptr;

// Stores what the current context reports, null included: callers require
// GL_ARB_multitexture (a start-up check) before they draw through these.
namespace {
// wglGetProcAddress answers with a generic procedure; void (*)() converts to
// any function pointer type without a cast-function-type warning.
template <class Pointer>
void Load(Pointer& pointer, const std::function<PROC(LPCSTR)>& getProcAddress, const char* name)
{
    pointer = reinterpret_cast<Pointer>(reinterpret_cast<void (*)()>(getProcAddress(name)));
}
}  // namespace

void LoadMultitexture(const std::function<PROC(LPCSTR name)>& getProcAddress)
{
    Load(glActiveTextureARB, getProcAddress, "glActiveTextureARB");
    Load(glMultiTexCoord2fARB, getProcAddress, "glMultiTexCoord2fARB");
}
