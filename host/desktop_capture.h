// The desktop snapshot a full-screen run hands to the saver module.
#pragma once

#include "framework/bitmap.h"

#include <windows.h>

#include <memory>

// The primary screen as it is now, scaled into the top 1024 x 768 pixels of
// a new 1024 x 1024, 24-bit bitmap whose lower 256 rows stay white. Read
// straight from the screen's device context: the clipboard and the keyboard
// are left alone.
std::unique_ptr<TBitmap> CaptureDesktop();

// The same from a device context that shows a picture of width x height
// pixels: CaptureDesktop passes the screen's.
std::unique_ptr<TBitmap> CaptureDesktopFrom(HDC source, int width, int height);
