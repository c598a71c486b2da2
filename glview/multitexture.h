// The two process-wide entry points of the ARB multitexture extension,
// which the GL view loads from its context; null until a view has been made.
#pragma once

#include <windows.h>

#include <GL/gl.h>
#include <GL/glext.h>

extern PFNGLACTIVETEXTUREARBPROC glActiveTextureARB;
extern PFNGLMULTITEXCOORD2FARBPROC glMultiTexCoord2fARB;

// Fills both from the current context.
void LoadMultitexture();
