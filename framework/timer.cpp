// TTimer: a Windows timer on a message-only window of its own, so that a
// WM_TIMER left in the queue after the timer is gone reaches nobody.
#include "framework/timer.h"

#include "framework/event_guard.h"
#include "framework/system_error.h"
#include "framework/window_class.h"

namespace {
const char kTimerClass[] = "KestruneTimer";
}

TTimer::TTimer(TComponent* owner) : TComponent(owner)
{
    RegisterWindowClass(kTimerClass, &TTimer::WindowProc, 0, nullptr);
    window_ = CreateWindowExA(0, kTimerClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    if (!window_) throw SystemError("CreateWindowEx failed for the timer window", GetLastError());
    // WindowProc finds the object through this pointer, so it is stored before Restart can start a
    // timer.
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    Restart();
}

TTimer::~TTimer()
{
    if (id_) KillTimer(window_, id_);
    // Cleared before the window goes, so that WindowProc meets a null pointer rather than a dying
    // object.
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

void TTimer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Restart();
}

void TTimer::SetInterval(unsigned milliseconds)
{
    interval_ = milliseconds;
    Restart();
}

// Brings the system timer in line with both fields; a setter call therefore begins a full new
// interval, and an interval of 0 means no timer even while enabled.
void TTimer::Restart()
{
    if (id_) {
        KillTimer(window_, id_);
        id_ = 0;
    }
    if (enabled_ && interval_ > 0) {
        id_ = SetTimer(window_, 1, interval_, nullptr);
        if (!id_) throw SystemError("Not enough timers available", GetLastError());
    }
}

LRESULT CALLBACK TTimer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER) {
        auto* timer = reinterpret_cast<TTimer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        // KillTimer does not take back a WM_TIMER already queued; a zero id_ shows that the timer
        // was stopped meanwhile, and the message is dropped.
        if (timer && timer->id_) FireEvent(timer->OnTimer, timer);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
