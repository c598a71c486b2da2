// The standard error box, which can end by itself. Windows only.
#pragma once

#include <windows.h>

#include <string>

// `text` under `caption` with an error icon and OK, owned by `owner` (by no
// window for null), until OK is pressed. With `closeAfter` above 0 the box
// also ends by itself, as OK ends it, once it has been up that many
// milliseconds. Returns when the box is gone.
//
// The box is the system's MessageBox. A thread timer ends it: the box's
// own modal loop dispatches the timer's message, whose callback tells the
// box OK. The box's window is known from a CBT hook on the thread while
// the box is made. A box shown while another one is up (an event its loop
// delivers raised an error of its own) ends by its own time, and the outer
// one once the inner one has gone.
void ShowErrorBox(HWND owner, const std::string& text, const std::string& caption, DWORD closeAfter);
