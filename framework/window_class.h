// Registration of the framework's window classes.
#pragma once

#include <windows.h>

// Registers a window class of this module once; later calls with the same
// name do nothing. Raises Exception when Windows refuses the class.
void RegisterWindowClass(const char* name, WNDPROC procedure, UINT style, HBRUSH background);
