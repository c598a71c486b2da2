// What the full-screen start checks the machine against.
#pragma once

#include "glview/requirements.h"

// The module's requirements raised to what the logo intro needs: at least
// 2 texture units, textures of 512, and the multitexture extension (added
// unless listed in any letter case).
Requirements RaiseRequirements(Requirements requirements);
