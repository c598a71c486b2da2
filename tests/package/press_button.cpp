// Presses a button in a window of another program, as a user would:
//   press_button CAPTION BUTTON
// Waits for a visible top-level window titled CAPTION (kDialogComesWithin),
// prints the texts of its child windows, one a line, and clicks its child
// BUTTON.
// Exit code 0 when pressed, 1 when no such window came, 2 when the window
// has no such button.
#include "tests/support/saver_process.h"
#include "tests/support/waits.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: press_button CAPTION BUTTON\n");
        return 2;
    }
    HWND window = nullptr;
    for (DWORD waited = 0; waited < kDialogComesWithin; waited += 100) {
        window = FindWindowA(nullptr, argv[1]);
        if (window && IsWindowVisible(window)) break;
        window = nullptr;
        Sleep(100);
    }
    if (!window) return 1;

    EnumChildWindows(
        window,
        [](HWND child, LPARAM) -> BOOL {
            std::printf("%s\n", WindowText(child).c_str());
            return TRUE;
        },
        0);
    std::fflush(stdout);
    HWND button = FindChildByText(window, argv[2]);
    if (!button) return 2;
    SendMessageA(button, BM_CLICK, 0, 0);
    return 0;
}
