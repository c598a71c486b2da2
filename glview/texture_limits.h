// What a view's GL takes in textures, for the desktop's texture
// (content/texture_plan.h).
#pragma once

#include "content/texture_plan.h"
#include "glview/gl_view.h"

// From the version and extensions the view read of its GL when it was made,
// and the GL's largest texture; the view's context must be current.
TextureLimits TextureLimitsOf(const GlView& view);
