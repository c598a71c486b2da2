// The entry: one process of each kind at a time, through the named mutex
// that the system-call table creates (a preview waiting for the one before
// it), a command line without a switch that ends the run at once, a run's
// windows out of sight before its teardown destroys them, and the error box
// of a full-screen run under a saver that locks the computer.
#include "host/entry.h"

#include "framework/application.h"
#include "framework/form.h"
#include "host/fullscreen_run.h"
#include "tests/framework_ui/ui_probes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace {

// A named mutex a run claimed, and how long it waited for it (0: not at
// all).
struct Claim {
    std::string mutex;
    DWORD waited;
    bool operator==(const Claim& other) const { return mutex == other.mutex && waited == other.waited; }
};

// The named mutexes a run claimed, and whether a claim succeeds.
struct MutexClaims {
    std::vector<Claim> claimed;
    bool succeed = true;
};

// The table with the claims recorded in `claims`.
SystemCalls Claiming(MutexClaims& claims)
{
    SystemCalls system = RealSystemCalls();
    system.claimMutex = [&claims](const char* name) {
        claims.claimed.push_back({name, 0});
        return claims.succeed;
    };
    system.claimMutexWithin = [&claims](const char* name, DWORD milliseconds) {
        claims.claimed.push_back({name, milliseconds});
        return claims.succeed;
    };
    return system;
}

// Runs the entry with `arguments` after the program's name as its command
// line.
void RunWith(std::vector<const char*> arguments, const SystemCalls& system, const EntryHooks& hooks = {})
{
    arguments.insert(arguments.begin(), "kestrune.scr");
    arguments.push_back(nullptr);
    const int argc = __argc;
    char** const argv = __argv;
    __argc = int(arguments.size()) - 1;
    __argv = const_cast<char**>(arguments.data());
    RunKestrune(system, hooks);
    __argc = argc;
    __argv = argv;
}

// A preview run waits two seconds for the preview before it, which the
// Screen Saver page is ending; every other run finds its mutex held at
// once, a full-screen one whose argument also names "/p" included.
TEST(Entry, ASecondProcessOfAKindEndsBeforeAnythingElse)
{
    struct Case {
        std::vector<const char*> arguments;
        const char* mutex;
        DWORD waited;  // 0: claimed at once
    } cases[] = {
        {{"/s"}, "KESTRUNE_OTHER_MUTEX", 0},
        {{"/c"}, "KESTRUNE_OTHER_MUTEX", 0},
        {{"/p", "123"}, "KESTRUNE_PREVIEW_MUTEX", 2000},
        {{"/c/p"}, "KESTRUNE_PREVIEW_MUTEX", 2000},
        {{"/s/p"}, "KESTRUNE_PREVIEW_MUTEX", 0},
    };
    MutexClaims claims;
    claims.succeed = false;
    const SystemCalls system = Claiming(claims);
    for (const Case& c : cases) {
        claims.claimed.clear();
        RunWith(c.arguments, system);  // a run would not return here
        EXPECT_EQ(claims.claimed, (std::vector<Claim>{{c.mutex, c.waited}})) << c.arguments[0];
        EXPECT_EQ(Application, nullptr) << c.arguments[0];
    }
}

TEST(Entry, NoSwitchEndsTheRunAtOnce)
{
    MutexClaims claims;
    RunWith({}, Claiming(claims));
    EXPECT_EQ(claims.claimed, (std::vector<Claim>{{"KESTRUNE_OTHER_MUTEX", 0}}));
    EXPECT_EQ(Application, nullptr);  // made and gone again inside the entry
}

// The primary monitor and one to its right, which a cover blacks out.
std::vector<DisplayMonitor> PrimaryAndOneBeside()
{
    return {{RECT{0, 0, 1024, 768}, true, "\\\\.\\DISPLAY1"},
            {RECT{1024, 0, 1824, 600}, false, "\\\\.\\DISPLAY2"}};
}

// What this thread's windows were sent: a hide (WM_SHOWWINDOW with FALSE)
// and the destruction (WM_DESTROY); and where the display mode was put
// back, as no window and no message. Windows gives the hook procedure that
// records the messages no state of its own, so the list is the file's.
std::vector<std::pair<HWND, UINT>> sent;

LRESULT CALLBACK RecordHidesAndDestructions(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION &&
        ((message->message == WM_SHOWWINDOW && !message->wParam) || message->message == WM_DESTROY))
        sent.emplace_back(message->hwnd, message->message);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Once the loop of a full-screen run is over, the run's window hides and the
// application is minimized, which hides the other monitors' covers too:
// each is out of sight before the run's teardown destroys it. The teardown
// still restores the display mode, once.
// The display mode goes back first, with the window still over the
// screen; then the windows are hidden, before they are destroyed.
TEST(Entry, ARunsWindowsLeaveTheScreenOnceTheModeIsBackBeforeItsTeardownDestroysThem)
{
    MutexClaims claims;
    SystemCalls system = Claiming(claims);
    system.monitors = PrimaryAndOneBeside;
    int restores = 0;
    system.restoreDisplayMode = [&restores](DEVMODEA*, DWORD) -> LONG {
        ++restores;
        sent.emplace_back(nullptr, 0);
        return DISP_CHANGE_SUCCESSFUL;
    };
    std::vector<HWND> windows;
    HHOOK hook = nullptr;
    EntryHooks hooks;
    hooks.fullScreenStarted = [&](FullScreenRun& run) {
        windows.push_back(run.Window().Handle());
        for (const auto& other : run.Parts().otherMonitors) windows.push_back(other->cover->Handle());
        for (HWND window : windows) EXPECT_TRUE(IsWindowVisible(window));
        sent.clear();
        hook = SetWindowsHookExA(WH_CALLWNDPROC, RecordHidesAndDestructions, nullptr, GetCurrentThreadId());
        Application->Terminate();  // the loop ends as soon as it starts
    };
    RunWith({"/s"}, system, hooks);
    ASSERT_NE(hook, nullptr);
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(restores, 1);

    const auto restored = std::find(sent.begin(), sent.end(), std::make_pair(HWND(nullptr), UINT(0)));
    ASSERT_NE(restored, sent.end());
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_LT(restored, std::find(sent.begin(), sent.end(), std::make_pair(windows[0], UINT(WM_SHOWWINDOW))))
        << "the window was hidden before the display mode was back";
    const char* const names[] = {"the run's window", "the cover"};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const auto hidden =
            std::find(sent.begin(), sent.end(), std::make_pair(windows[i], UINT(WM_SHOWWINDOW)));
        const auto destroyed =
            std::find(sent.begin(), sent.end(), std::make_pair(windows[i], UINT(WM_DESTROY)));
        ASSERT_NE(destroyed, sent.end()) << names[i];
        EXPECT_LT(hidden, destroyed) << names[i] << " was not hidden before it was destroyed";
    }
}

// The settings' key with a "resolution" that cannot be read (text where a
// number belongs), under HKEY_CURRENT_USER, which the run reads first;
// gone again with the object.
class UnreadableResolution {
public:
    UnreadableResolution()
    {
        HKEY key;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
            ERROR_SUCCESS)
            return;
        stored_ = RegSetValueExA(key, "resolution", 0, REG_SZ, reinterpret_cast<const BYTE*>("2"), 2) ==
                  ERROR_SUCCESS;
        RegCloseKey(key);
    }
    ~UnreadableResolution() { RegDeleteTreeA(HKEY_CURRENT_USER, kKey); }
    bool Stored() const { return stored_; }

private:
    static constexpr const char* kKey = "SOFTWARE\\Tessaloom\\Orvanel";
    bool stored_ = false;
};

// Windows locks the computer of a locking saver once the saver has ended:
// an error box of a full-screen run then ends by itself (here after the
// hooks' 300 ms instead of 30 s), and the entry returns. A saver that does
// not lock keeps the box that waits for OK, and so does every other run.
// The error is one raised while the settings are read, before any run
// exists.
TEST(Entry, AFullScreenRunsErrorBoxEndsByItselfWhenTheSaverLocks)
{
    struct Case {
        std::vector<const char*> arguments;
        BOOL locks;
        bool endsByItself;
    } cases[] = {
        {{"/s"}, TRUE, true},
        {{"/s"}, FALSE, false},
        {{"/p", "123"}, TRUE, false},
    };
    const UnreadableResolution unreadable;
    ASSERT_TRUE(unreadable.Stored());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arguments[0]) + (c.locks ? ", the saver locks" : ", it does not lock"));
        SystemCalls system = RealSystemCalls();
        system.claimMutex = [](const char*) { return true; };
        system.claimMutexWithin = [](const char*, DWORD) { return true; };
        system.systemParametersInfo = [locks = c.locks](UINT action, UINT, PVOID value, UINT) -> BOOL {
            if (action != SPI_GETSCREENSAVESECURE) return FALSE;
            *static_cast<BOOL*>(value) = locks;
            return TRUE;
        };
        EntryHooks hooks;
        hooks.lockingErrorBoxLasts = 300;
        ui_probes::BoxReader reader(GetCurrentProcessId(), std::chrono::seconds(2));
        RunWith(c.arguments, system, hooks);
        const auto gone = std::chrono::steady_clock::now();
        reader.Wait();
        EXPECT_EQ(reader.caption, "Kestrune");
        EXPECT_EQ(reader.text, "Invalid data type for 'resolution'");
        EXPECT_EQ(reader.pressed, !c.endsByItself);
        if (c.endsByItself) {
            EXPECT_LT(gone - reader.found, std::chrono::seconds(2));
        }
    }
}

}  // namespace
