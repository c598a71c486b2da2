/*
 * Works on its own copy of the requirements and only ever raises them: a texture size of 256
 * becomes 512, while 1024 stays, and extensions already listed keep their place.
 */
#include "host/start_requirements.h"

#include "framework/strings.h"

#include <algorithm>
#include <string>
#include <vector>

Requirements RaiseRequirements(Requirements requirements)
{
    if (requirements.minTextureUnits < 2) requirements.minTextureUnits = 2;
    if (requirements.minTextureSize < 512) requirements.minTextureSize = 512;
    std::vector<std::string>& extensions = requirements.requiredExtensions;
    const char* const multitexture = "GL_ARB_multitexture";
    if (std::none_of(extensions.begin(), extensions.end(),
                     [&](const std::string& name) { return SameTextLocale(name, multitexture); }))
        extensions.push_back(multitexture);
    return requirements;
}
