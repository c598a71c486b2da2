// Mouse-move events that move nothing, as Windows sends them when windows
// appear, move or repaint under a still pointer: posted to another
// program's window from a process of their own, each at the place where
// the pointer stands.
//
//   post_still_moves.exe WINDOW COUNT INTERVAL
//
// WINDOW is the window's handle in decimal. COUNT events are posted
// INTERVAL milliseconds apart, each at the pointer's place then, in the
// window's client coordinates. Exits 0 once every one was posted, 1 when
// one could not be, 2 on arguments it cannot read.
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4) return 2;
    const HWND window = reinterpret_cast<HWND>(INT_PTR(std::strtoll(argv[1], nullptr, 10)));
    const long count = std::strtol(argv[2], nullptr, 10);
    const DWORD interval = DWORD(std::strtoul(argv[3], nullptr, 10));
    if (!IsWindow(window) || count <= 0) return 2;
    for (long i = 0; i < count; ++i) {
        POINT pointer;
        if (!GetCursorPos(&pointer) || !ScreenToClient(window, &pointer) ||
            !PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(pointer.x, pointer.y)))
            return 1;
        Sleep(interval);
    }
    return 0;
}
