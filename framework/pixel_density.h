// Pixel densities in logical pixels per inch: 96 at 100 %, 144 at 150 %.
#pragma once

#include <windows.h>

// The density that forms are designed at.
constexpr int kDesignPixelsPerInch = 96;

// The density of the monitor that `window` lies on, as the system scales a
// program aware of each monitor's density: GetDpiForWindow where the system
// has it (Windows 10, version 1607, and later), else GetDpiForMonitor
// (Windows 8.1 and later), else the screen's: the one the system scales
// for on every monitor where it has no density per monitor.
int WindowPixelsPerInch(HWND window);
