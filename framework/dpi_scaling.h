// Scaling from the design to a monitor's pixel density. Forms and controls
// are designed at 96 pixels per inch (100 %); TForm::ScaleTo lays a form out
// for another density, and a top-level form follows the density of the
// monitor it is on (WM_DPICHANGED). Each control keeps its design once, when
// its form is first scaled, and every later scaling starts from that design,
// so that no rounding builds up over several moves. Placements, client
// sizes, fonts and a combo box's item height are scaled; bitmaps, icons and
// the canvas's drawing are not. Windows only.
//
// Implemented in dpi_scaling.cpp: the density lookup and the outer size
// below, and the scaling members of TWinControl, TComboBox and TForm.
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

// The outer size of `window` around a client area of `width` x `height`,
// with the frame and title bar that its styles give it at the density the
// system draws them at: the window's own, through AdjustWindowRectExForDpi,
// where the system has it (Windows 10, version 1607, and later); the
// system's elsewhere, through AdjustWindowRectEx.
SIZE OuterSizeFor(HWND window, int width, int height);

// A control as designed, at kDesignPixelsPerInch: its placement in its
// parent, its client size and its font height.
struct TDesign {
    bool kept = false;
    int left = 0, top = 0, width = 0, height = 0;
    int clientWidth = 0, clientHeight = 0;
    int fontHeight = 0;
};
