/*
 * Folds a window's power and session messages into a MachineState, from which the pace of drawing
 * is derived. Nothing is stored here: AfterMachineEvent takes the state by value and returns the
 * updated copy, so the caller must keep the result and pass it in with the next message.
 */
#include "host/machine_state.h"

#include "shared/power_settings.h"

#include <cstring>

namespace {

constexpr WPARAM kPowerSettingChange = 0x8013;  // PBT_POWERSETTINGCHANGE
// WM_WTSSESSION_CHANGE's events.
constexpr WPARAM kConsoleConnect = 0x1, kConsoleDisconnect = 0x2, kRemoteConnect = 0x3,
                 kRemoteDisconnect = 0x4, kSessionLock = 0x7, kSessionUnlock = 0x8;

bool Same(const GUID& a, const GUID& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

MachineState AfterPowerSetting(MachineState state, const POWERBROADCAST_SETTING& setting)
{
    // Every setting watched carries one DWORD.
    if (setting.DataLength < sizeof(DWORD)) return state;
    DWORD value;
    // Data is declared as bytes, so the value is copied out, not read through a cast pointer.
    std::memcpy(&value, setting.Data, sizeof value);
    // Only one of the two is asked for: the session's, where the system has it.
    if (Same(setting.PowerSetting, kSessionDisplayStatus) ||
        Same(setting.PowerSetting, kConsoleDisplayState)) {
        // 1 and any unknown value count as on, so in doubt the run keeps drawing.
        state.display = value == 0   ? MachineState::Display::off
                        : value == 2 ? MachineState::Display::dimmed
                                     : MachineState::Display::on;
    } else if (Same(setting.PowerSetting, kPowerSource)) {
        state.onBattery = value != 0;  // 1 a battery, 2 a short-term source such as a UPS
    } else if (Same(setting.PowerSetting, kPowerSavingStatus)) {
        state.batterySaver = value != 0;
    }
    return state;
}

}  // namespace

bool Shown(const MachineState& state)
{
    return state.display != MachineState::Display::off && !state.locked && !state.disconnected;
}

int RefreshesPerFrame(const MachineState& state)
{
    // On a 60 Hz display, 2 means 30 frames a second.
    return state.onBattery || state.batterySaver ? 2 : 1;
}

MachineState AfterMachineEvent(MachineState state, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_POWERBROADCAST && wParam == kPowerSettingChange && lParam)
        return AfterPowerSetting(state, *reinterpret_cast<const POWERBROADCAST_SETTING*>(lParam));
    if (message != WM_WTSSESSION_CHANGE) return state;
    // Lock and connection are separate flags: reconnecting to a locked session clears only
    // disconnected, so Shown stays false until the unlock arrives.
    switch (wParam) {
    case kConsoleConnect:
    case kRemoteConnect: state.disconnected = false; break;
    case kConsoleDisconnect:
    case kRemoteDisconnect: state.disconnected = true; break;
    case kSessionLock: state.locked = true; break;
    case kSessionUnlock: state.locked = false; break;
    default: break;
    }
    return state;
}
