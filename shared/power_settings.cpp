/*
 * Tries two display settings in turn, so one call leaves at most one registration.
 */
#include "shared/power_settings.h"

HPOWERNOTIFY WatchDisplayState(HWND window, RegisterPowerSetting registerSetting)
{
    if (const HPOWERNOTIFY session =
            registerSetting(window, &kSessionDisplayStatus, DEVICE_NOTIFY_WINDOW_HANDLE))
        return session;
    // A null here reaches the caller unchanged.
    return registerSetting(window, &kConsoleDisplayState, DEVICE_NOTIFY_WINDOW_HANDLE);
}
