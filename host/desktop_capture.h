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

// The primary screen's area in the virtual screen's coordinates: its size
// (SM_CXSCREEN, SM_CYSCREEN) from `system`, from its corner at 0, 0.
RECT PrimaryScreenArea(const SystemCalls& system);

// A monitor's part of the screen as it is now, one pixel for one: a new
// 32-bit bitmap of the area's own size. `area` is in the coordinates of the
// virtual screen (those of a monitor left of or above the primary one are
// negative). Read straight from the screen's device context, which comes
// from `system`: the clipboard and the keyboard are left alone. No bitmap
// where the screen cannot be read: there is no device context, or a read
// of it fails.
DesktopSnapshot CaptureMonitor(const SystemCalls& system, const RECT& area);

// The same from the `area` of a device context: the captures pass the
// screen's. An area of no size gives a white 1024 x 768 picture; no device
// context, or a read that fails, none.
std::unique_ptr<TBitmap> CaptureDesktopFrom(HDC source, const RECT& area);
