// What besides the display decides a full-screen run's pace: whether what
// it draws can be seen at all, and what the machine runs on. Windows tells
// a window that asked for them (SystemCalls::watchMachineEvents) through
// WM_POWERBROADCAST and WM_WTSSESSION_CHANGE.
#pragma once

#include "shared/system_calls.h"

#include <windows.h>

struct MachineState {
    enum class Display { on, dimmed, off };
    // The displays of the run's session (of the console, where the system
    // cannot tell the session's): off when none shows anything.
    Display display = Display::on;
    // The session is locked, or not on the screen (its console or remote
    // connection gone).
    bool locked = false;
    bool disconnected = false;
    // On battery (or a short-term source), or with the battery saver on.
    bool onBattery = false;
    bool batterySaver = false;
};

// Whether anything drawn now can be seen.
bool Shown(const MachineState& state);

// How many refreshes of the display go to one frame: 1, or 2 where power
// is to be saved.
int RefreshesPerFrame(const MachineState& state);

// The state after one message; anything but the notifications above, and a
// notification it cannot read, leaves it as it was.
MachineState AfterMachineEvent(MachineState state, UINT message, WPARAM wParam, LPARAM lParam);

// The notifications above asked for `window` while this lives.
class MachineEventWatch {
public:
    MachineEventWatch(const SystemCalls& system, HWND window) : system_(system), window_(window)
    {
        system_.watchMachineEvents(window_, true);
    }
    ~MachineEventWatch() { system_.watchMachineEvents(window_, false); }
    MachineEventWatch(const MachineEventWatch&) = delete;
    MachineEventWatch& operator=(const MachineEventWatch&) = delete;

private:
    const SystemCalls& system_;
    HWND window_;
};
