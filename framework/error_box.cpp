// The error box: MessageBox, with a thread timer that ends it.
#include "framework/error_box.h"

#include <cstring>

namespace {

// A box up on this thread that ends by itself: its timer, the hook that
// finds its window, and that window once made. Boxes shown inside another
// one's loop stack up.
struct TimedBox {
    UINT_PTR timer = 0;
    HHOOK hook = nullptr;
    HWND window = nullptr;
    TimedBox* outer = nullptr;
};

thread_local TimedBox* innermostBox = nullptr;

// The first dialog window made on the thread while the innermost box is
// being shown is that box: MessageBox makes it before its loop runs, and
// the button and text inside it after it.
LRESULT CALLBACK FindTheBox(int code, WPARAM wParam, LPARAM lParam)
{
    TimedBox* box = innermostBox;
    if (code == HCBT_CREATEWND && box && !box->window) {
        const HWND made = reinterpret_cast<HWND>(wParam);
        char name[8] = {};
        if (GetClassNameA(made, name, sizeof name) && std::strcmp(name, "#32770") == 0) {
            box->window = made;
            UnhookWindowsHookEx(box->hook);
            box->hook = nullptr;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The box's time is up: it ends as its OK button ends it.
void CALLBACK EndTheBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    for (TimedBox* box = innermostBox; box; box = box->outer) {
        if (box->timer != timer || !box->window) continue;
        KillTimer(nullptr, timer);
        box->timer = 0;
        PostMessageA(box->window, WM_COMMAND, IDOK, 0);
    }
}

}  // namespace

void ShowErrorBox(HWND owner, const std::string& text, const std::string& caption, DWORD closeAfter)
{
    const UINT style = MB_ICONERROR | MB_OK;
    if (closeAfter == 0) {
        MessageBoxA(owner, text.c_str(), caption.c_str(), style);
        return;
    }
    TimedBox box;
    box.outer = innermostBox;
    box.hook = SetWindowsHookExA(WH_CBT, FindTheBox, nullptr, GetCurrentThreadId());
    box.timer = SetTimer(nullptr, 0, closeAfter, EndTheBox);
    innermostBox = &box;
    MessageBoxA(owner, text.c_str(), caption.c_str(), style);
    innermostBox = box.outer;
    if (box.timer) KillTimer(nullptr, box.timer);
    if (box.hook) UnhookWindowsHookEx(box.hook);
}
