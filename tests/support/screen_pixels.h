#pragma once
// What the screen or a window shows, read back through GDI. The tests read
// what was drawn this way: the GL front buffer is not readable under every
// driver, the screen is.
#include <windows.h>

#include <vector>

// The header of a 32-bit picture of width x height, rows top first.
BITMAPINFO TopDown32(int width, int height);

// The pixels of `rect`, in `window`'s client coordinates (the screen's for a
// null window), as 0x00RRGGBB, rows top first. Raises std::runtime_error
// when GDI cannot make or fill the picture.
std::vector<DWORD> ReadPixels(HWND window, const RECT& rect);
