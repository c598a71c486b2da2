// The desktop snapshot a full-screen run hands to the saver module.
#pragma once

#include "framework/bitmap.h"

#include <windows.h>

// The primary screen as it is now, scaled into the top 1024 x 768 pixels of
// a new 1024 x 1024, 24-bit bitmap whose lower 256 rows stay white. Read
// straight from the screen's device context: the clipboard and the keyboard
// are left alone. The caller owns the bitmap.
TBitmap* CaptureDesktop();

// The same from a device context that shows a picture of width x height
// pixels: CaptureDesktop passes the screen's.
TBitmap* CaptureDesktopFrom(HDC source, int width, int height);
