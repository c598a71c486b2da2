// Input as the user gives it: keys and the mouse, through SendInput.
#pragma once

#include <windows.h>

// A key pressed and released.
void PressKey(WORD virtualKey);
// The pointer moved to a screen position.
void MoveMouseTo(int x, int y);
// The left button pressed and released where the pointer stands.
void ClickMouse();
