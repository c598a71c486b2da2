// The logo a preview shows: a 24-bit bitmap resource of 140 x 70 pixels.
#pragma once

#include "framework/bitmap.h"

#include <memory>

// The resource drawn into a picture of the same size and depth, which copies
// it unchanged. Raises "Cannot load the preview logo" with the system's
// reason.
std::unique_ptr<TBitmap> LoadPreviewLogo();
