// Input as the user gives it: keys and the mouse, through SendInput, or
// through the X server itself with xdotool.
#pragma once

#include <windows.h>

#include <string>

// A key pressed and released.
void PressKey(WORD virtualKey);
// The pointer moved to a screen position.
void MoveMouseTo(int x, int y);
// The left button pressed and released where the pointer stands.
void ClickMouse();

// Runs xdotool with these arguments on the display the tests run on, as a
// user's own devices would send the input, and waits for it to finish;
// false when it failed or did not finish within kInputToolEndsWithin.
bool Xdotool(const std::string& arguments);
