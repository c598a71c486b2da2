// The machine's state after each power and session notification as Windows
// sends them, and what it means for the frames.
#include "host/machine_state.h"

#include "shared/power_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A PBT_POWERSETTINGCHANGE broadcast of one setting with a DWORD value.
struct PowerSetting {
    // A length below four bytes only makes the broadcast claim less data than it carries, which is
    // how the too-short steps are built: with length 2 the whole DWORD is still copied in.
    PowerSetting(const GUID& guid, DWORD value, DWORD length = sizeof(DWORD))
    {
        setting.PowerSetting = guid;
        setting.DataLength = length;
        // Data is declared as a single byte, so the four bytes of the value run past it into
        // storage that the union keeps for them.
        std::memcpy(setting.Data, &value, sizeof value);
    }
    MachineState After(const MachineState& state) const
    {
        // The message carries a pointer into this object, so the object must outlive the call. The
        // temporaries in the steps do, as they last until the end of their full expression.
        return AfterMachineEvent(state, WM_POWERBROADCAST, 0x8013, reinterpret_cast<LPARAM>(&setting));
    }
    // Both members share one storage: room makes it larger than the structure alone by a DWORD,
    // and setting gives it the layout and alignment the message needs.
    union {
        POWERBROADCAST_SETTING setting;
        unsigned char room[sizeof(POWERBROADCAST_SETTING) + sizeof(DWORD)];
    };
};

// The session event travels in wParam; lParam, where Windows puts the session's identifier, is 0
// for every step.
MachineState Session(const MachineState& state, WPARAM event)
{
    return AfterMachineEvent(state, WM_WTSSESSION_CHANGE, event, 0);
}

// The steps form one sequence, not separate cases: each starts from the state the previous one
// left, so moving or inserting one can change what later ones must expect. Battery power reported
// while the displays are off, for example, still gives 2 refreshes once they are on.
TEST(MachineState, EachNotificationAndWhatTheFramesMakeOfIt)
{
    const GUID other = {0x12345678, 0x1, 0x2, {3, 4, 5, 6, 7, 8, 9, 10}};
    struct Step {
        const char* what;
        // A std::function rather than a plain function pointer, because one of the lambdas
        // captures the unwatched GUID.
        std::function<MachineState(const MachineState&)> event;
        // Dimmed displays still count as shown. Lock and connection count separately: connecting
        // the console while locked leaves this false, and only the unlock makes it true again.
        bool shown;
        // 2 on battery, on a short-term source or with the battery saver on, and 1 again once that
        // ends. Hiding the frames leaves it as it was.
        int refreshes;
    } steps[] = {
        {"the displays dimmed",
         [](const MachineState& s) { return PowerSetting(kConsoleDisplayState, 2).After(s); }, true, 1},
        {"the displays off",
         [](const MachineState& s) { return PowerSetting(kConsoleDisplayState, 0).After(s); }, false, 1},
        {"on battery while off", [](const MachineState& s) { return PowerSetting(kPowerSource, 1).After(s); },
         false, 2},
        {"the displays on",
         [](const MachineState& s) { return PowerSetting(kConsoleDisplayState, 1).After(s); }, true, 2},
        // The session's own displays, which a run asks for where the system
        // has them, say the same with the same values.
        {"the session's displays off",
         [](const MachineState& s) { return PowerSetting(kSessionDisplayStatus, 0).After(s); }, false, 2},
        {"the session's displays dimmed",
         [](const MachineState& s) { return PowerSetting(kSessionDisplayStatus, 2).After(s); }, true, 2},
        {"the session's displays on",
         [](const MachineState& s) { return PowerSetting(kSessionDisplayStatus, 1).After(s); }, true, 2},
        {"on mains", [](const MachineState& s) { return PowerSetting(kPowerSource, 0).After(s); }, true, 1},
        {"on a short-term source",
         [](const MachineState& s) { return PowerSetting(kPowerSource, 2).After(s); }, true, 2},
        {"on mains again", [](const MachineState& s) { return PowerSetting(kPowerSource, 0).After(s); }, true,
         1},
        {"the battery saver on",
         [](const MachineState& s) { return PowerSetting(kPowerSavingStatus, 1).After(s); }, true, 2},
        {"the battery saver off",
         [](const MachineState& s) { return PowerSetting(kPowerSavingStatus, 0).After(s); }, true, 1},
        {"locked", [](const MachineState& s) { return Session(s, 0x7); }, false, 1},
        {"the console disconnected while locked", [](const MachineState& s) { return Session(s, 0x2); },
         false, 1},
        {"the console connected, still locked", [](const MachineState& s) { return Session(s, 0x1); }, false,
         1},
        {"unlocked", [](const MachineState& s) { return Session(s, 0x8); }, true, 1},
        {"the remote connection gone", [](const MachineState& s) { return Session(s, 0x4); }, false, 1},
        {"the remote connection back", [](const MachineState& s) { return Session(s, 0x3); }, true, 1},
        // What it cannot read changes nothing.
        {"a setting too short to read",
         [](const MachineState& s) { return PowerSetting(kConsoleDisplayState, 0, 2).After(s); }, true, 1},
        {"a session's setting too short to read",
         [](const MachineState& s) { return PowerSetting(kSessionDisplayStatus, 0, 2).After(s); }, true, 1},
        {"a setting it does not watch",
         [&other](const MachineState& s) { return PowerSetting(other, 0).After(s); }, true, 1},
        {"a session event it does not watch", [](const MachineState& s) { return Session(s, 0x5); }, true, 1},
        {"another broadcast",
         [](const MachineState& s) { return AfterMachineEvent(s, WM_POWERBROADCAST, 0x4, 0); }, true, 1},
    };
    // Before any notification the frames are shown, one per refresh.
    MachineState state;
    EXPECT_TRUE(Shown(state));
    EXPECT_EQ(RefreshesPerFrame(state), 1);
    for (const Step& step : steps) {
        state = step.event(state);
        // A failed expectation doesn't stop the loop, so one wrong state can fail later steps too;
        // the first step named is the one to look at.
        EXPECT_EQ(Shown(state), step.shown) << step.what;
        EXPECT_EQ(RefreshesPerFrame(state), step.refreshes) << step.what;
    }
}

}  // namespace
