/*
 * Injects key strokes, pointer moves and left clicks with SendInput, and passes other input as a
 * command line to xdotool.
 */
#include "tests/support/desktop_input.h"

#include "tests/support/unix_command.h"
#include "tests/support/waits.h"

void PressKey(WORD virtualKey)
{
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = virtualKey;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
}

void MoveMouseTo(int x, int y)
{
    // Absolute positions are given in 1/65536 of the screen.
    INPUT input{};
    input.type = INPUT_MOUSE;
    // MulDiv rounds to the nearest: on a screen 1000 wide, x = 2 gives 131, which scales back to
    // 1.999. The added 1 makes it 132, or 2.01, so that truncation still lands on pixel 2.
    input.mi.dx = MulDiv(x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    input.mi.dy = MulDiv(y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof(INPUT));
}

void ClickMouse()
{
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, input, sizeof(INPUT));
}

bool Xdotool(const std::string& arguments)
{
    return RunUnixCommand("/usr/bin/xdotool " + arguments, kInputToolEndsWithin);
}
