// The entry: one process of each kind at a time, through the named mutex
// that the system-call table creates, a command line without a switch that
// ends the run at once, and a run's windows out of sight before its
// teardown destroys them.
#include "host/entry.h"

#include "framework/application.h"
#include "framework/form.h"
#include "host/fullscreen_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// The named mutexes a run claimed, and whether a claim succeeds.
struct MutexClaims {
    std::vector<std::string> claimed;
    bool succeed = true;
};

// The table with the claims recorded in `claims`.
SystemCalls Claiming(MutexClaims& claims)
{
    SystemCalls system = RealSystemCalls();
    system.claimMutex = [&claims](const char* name) {
        claims.claimed.push_back(name);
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

TEST(Entry, ASecondProcessOfAKindEndsBeforeAnythingElse)
{
    struct Case {
        std::vector<const char*> arguments;
        const char* mutex;
    } cases[] = {
        {{"/s"}, "KESTRUNE_OTHER_MUTEX"},
        {{"/c"}, "KESTRUNE_OTHER_MUTEX"},
        {{"/p", "123"}, "KESTRUNE_PREVIEW_MUTEX"},
        {{"/c/p"}, "KESTRUNE_PREVIEW_MUTEX"},
    };
    MutexClaims claims;
    claims.succeed = false;
    const SystemCalls system = Claiming(claims);
    for (const Case& c : cases) {
        claims.claimed.clear();
        RunWith(c.arguments, system);  // a run would not return here
        EXPECT_EQ(claims.claimed, std::vector<std::string>{c.mutex}) << c.arguments[0];
        EXPECT_EQ(Application, nullptr) << c.arguments[0];
    }
}

TEST(Entry, NoSwitchEndsTheRunAtOnce)
{
    MutexClaims claims;
    RunWith({}, Claiming(claims));
    EXPECT_EQ(claims.claimed, std::vector<std::string>{"KESTRUNE_OTHER_MUTEX"});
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

}  // namespace
