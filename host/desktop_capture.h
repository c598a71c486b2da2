// The desktop snapshot a full-screen run hands to the saver module.
#pragma once

#include "framework/bitmap.h"
#include "shared/system_calls.h"

#include <windows.h>

#include <memory>

// The desktop as the saver module shows it: the picture, and the shape of
// the screen it was taken from.
struct DesktopSnapshot {
    std::unique_ptr<TBitmap> bitmap;
    // The screen's width over its height; 4:3 when it reports no size.
    float aspect = 4.0f / 3.0f;
};

// The primary screen as it is now, one pixel for one: a new 32-bit bitmap
// of the screen's own size. Read straight from the screen's device context:
// the clipboard and the keyboard are left alone. The screen's device
// context and size come from `system`. No bitmap where the screen cannot
// be read: there is no device context, or a read of it fails.
DesktopSnapshot CaptureDesktop(const SystemCalls& system);

// Another monitor's part of the screen, `area` in the coordinates of the
// virtual screen (those of a monitor left of or above the primary one are
// negative), the same way.
DesktopSnapshot CaptureMonitor(const SystemCalls& system, const RECT& area);

// The same from the `area` of a device context: the captures pass the
// screen's. An area of no size gives a white 1024 x 768 picture; no device
// context, or a read that fails, none.
std::unique_ptr<TBitmap> CaptureDesktopFrom(HDC source, const RECT& area);
