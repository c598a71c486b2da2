#include "host/start_requirements.h"

#include "framework/strings.h"

void RaiseRequirements(Requirements& requirements)
{
    if (requirements.minTextureUnits < 2) requirements.minTextureUnits = 2;
    if (requirements.minTextureSize < 512) requirements.minTextureSize = 512;
    if (requirements.requiredExtensions->IndexOf("GL_ARB_multitexture") < 0)
        requirements.requiredExtensions->Add("GL_ARB_multitexture");
}
