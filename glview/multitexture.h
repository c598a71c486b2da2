// The two process-wide entry points of the ARB multitexture extension,
// which the start-up checks load from the primary view's context, the one
// the intro draws on; null until they have.
#pragma once

#include <windows.h>

#include <GL/gl.h>
#include <GL/glext.h>

#include <functional>

extern PFNGLACTIVETEXTUREARBPROC glActiveTextureARB;
extern PFNGLMULTITEXCOORD2FARBPROC glMultiTexCoord2fARB;

// Fills both from `getProcAddress` (wglGetProcAddress) under the current
// context: a driver's entry points are valid for the context they were
// fetched under, which on a machine whose monitors hang on different
// adapters may be another driver's.
void LoadMultitexture(const std::function<PROC(LPCSTR name)>& getProcAddress);
