// The system's own calls: every slot of the table filled; and where the
// program wraps them, the monitor list when memory runs out while the
// system's enumeration fills it, the link's ShellExecuteW loaded on demand,
// and the named mutex that one process of a kind claims.
#include "shared/system_calls.h"
#include "tests/support/allocation_fault.h"

#include <gtest/gtest.h>

#include <shellapi.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <iterator>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

bool EveryAllocation()
{
    return true;
}

bool SameMonitors(const std::vector<DisplayMonitor>& a, const std::vector<DisplayMonitor>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const DisplayMonitor& x, const DisplayMonitor& y) {
                          return EqualRect(&x.area, &y.area) && x.primary == y.primary;
                      });
}

// The failure comes out of the call once the enumeration has returned, and
// the list reads whole again afterwards.
TEST(MonitorList, RunningOutOfMemoryRaisesAfterTheEnumeration)
{
    const std::vector<DisplayMonitor> monitors = RealSystemCalls().monitors();
    ASSERT_FALSE(monitors.empty());
    FailAllocationNumber(0, EveryAllocation);
    RealSystemCalls().monitors();
    const int allocations = StopCountingAllocations();
    ASSERT_GT(allocations, 0);

    for (int failing = 1; failing <= allocations; ++failing) {
        FailAllocationNumber(failing, EveryAllocation);
        EXPECT_THROW(RealSystemCalls().monitors(), std::bad_alloc) << "allocation " << failing;
        StopCountingAllocations();
        EXPECT_TRUE(SameMonitors(RealSystemCalls().monitors(), monitors)) << "after allocation " << failing;
    }
}

// A slot the table's set-up forgot would raise std::bad_function_call at
// its first call.
TEST(SystemCallTable, EverySlotOfTheSystemsOwnTableIsFilled)
{
    const SystemCalls& calls = RealSystemCalls();
    const bool filled[] = {
        bool(calls.enumDisplaySettings),
        bool(calls.changeDisplaySettings),
        bool(calls.restoreDisplayMode),
        bool(calls.readTimestamp),
        bool(calls.pause),
        bool(calls.totalPhysicalMemory),
        bool(calls.tickCount),
        bool(calls.shellExecute),
        bool(calls.monitors),
        bool(calls.screenDC),
        bool(calls.releaseScreenDC),
        bool(calls.systemMetrics),
        bool(calls.windowDC),
        bool(calls.releaseWindowDC),
        bool(calls.isWindow),
        bool(calls.systemParametersInfo),
        bool(calls.claimMutex),
        bool(calls.setPriorityClass),
        bool(calls.choosePixelFormat),
        bool(calls.setPixelFormat),
        bool(calls.createGlContext),
        bool(calls.getProcAddress),
        bool(calls.randomSeed),
        bool(calls.steadyMicroseconds),
        bool(calls.waitForMomentOrMessage),
        bool(calls.setSwapInterval),
        bool(calls.watchMachineEvents),
        // The graphics driver's own folder.
        bool(calls.openGlDriverFile),
        bool(calls.addDllDirectory),
        // Input that is input, and a preview that waits for the one before it.
        bool(calls.cursorPosition),
        bool(calls.claimMutexWithin),
        // The desktop Windows gives the saver, and its wallpaper.
        bool(calls.threadDesktopName),
        bool(calls.shellWallpaper),
        bool(calls.desktopColour),
        bool(calls.pictureSize),
        bool(calls.decodePicture),
    };
    // Every slot is a std::function, of one size whatever its signature.
    static_assert(std::size(filled) * sizeof(std::function<void()>) == sizeof(SystemCalls),
                  "a slot of the table is missing here");
    for (size_t i = 0; i < std::size(filled); ++i) EXPECT_TRUE(filled[i]) << "slot " << i;
}

// The frames' wait: until its moment on the steady clock, or until a
// message arrives for the thread, whichever comes first.
TEST(FrameWait, LastsUntilItsMomentUnlessAMessageComesFirst)
{
    const SystemCalls& calls = RealSystemCalls();
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {}
    for (int frame = 0; frame < 10; ++frame) {
        const std::uint64_t moment = calls.steadyMicroseconds() + 16667;
        calls.waitForMomentOrMessage(moment);
        EXPECT_GE(calls.steadyMicroseconds(), moment) << "frame " << frame << " came early";
    }
    // A message posted before the wait ends it long before its moment.
    PostThreadMessageA(GetCurrentThreadId(), WM_APP, 0, 0);
    const std::uint64_t start = calls.steadyMicroseconds();
    calls.waitForMomentOrMessage(start + 10000000);
    EXPECT_LT(calls.steadyMicroseconds() - start, 5000000u);
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {}
}

// shell32 comes when the link first needs it, and answers as ShellExecuteW.
TEST(OpenAddress, LoadsShell32OnFirstUseAndAnswersAsShellExecute)
{
    const std::wstring missing = L"Z:\\no such folder\\no such file.txt";
    const INT_PTR result = reinterpret_cast<INT_PTR>(
        RealSystemCalls().shellExecute(nullptr, L"open", missing.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    EXPECT_LE(result, 32);
    EXPECT_NE(result, INT_PTR(SE_ERR_DLLNOTFOUND));
    EXPECT_NE(GetModuleHandleA("shell32.dll"), nullptr);
}

// The first claim of a name succeeds and keeps the mutex; every later one,
// in this process or another, finds it taken.
TEST(NamedMutex, TheFirstClaimSucceedsAndLaterOnesFindItTaken)
{
    const std::string name = "KESTRUNE_TEST_MUTEX_" + std::to_string(GetCurrentProcessId());
    EXPECT_TRUE(RealSystemCalls().claimMutex(name.c_str()));
    EXPECT_FALSE(RealSystemCalls().claimMutex(name.c_str()));
    EXPECT_TRUE(RealSystemCalls().claimMutex((name + "_other").c_str()));
}

// The claim that waits: a mutex that nobody holds is claimed at once; one
// that another thread lets go, or leaves abandoned as it ends, within the
// wait is owned once it has; one still held when the wait is over is not.
TEST(NamedMutex, TheClaimThatWaitsOwnsAMutexLetGoWithinTheWaitAndNoOther)
{
    using Clock = std::chrono::steady_clock;
    enum class Holder { none, letsGo, ends, keepsIt };
    struct Case {
        const char* what;
        Holder holder;
        bool claimed;
    } cases[] = {
        {"nobody holds it", Holder::none, true},
        {"the holder lets it go within the wait", Holder::letsGo, true},
        {"the holder ends within the wait, still holding it", Holder::ends, true},
        {"the holder keeps it past the wait", Holder::keepsIt, false},
    };
    const DWORD wait = 1000, holdFor = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "KESTRUNE_TEST_WAITED_MUTEX_" + std::to_string(GetCurrentProcessId()) + "_" +
                                 std::to_string(int(c.holder));
        HANDLE held = CreateEventA(nullptr, TRUE, FALSE, nullptr),
               done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        std::thread holder;
        if (c.holder != Holder::none) {
            holder = std::thread([&] {
                const HANDLE mutex = CreateMutexA(nullptr, TRUE, name.c_str());
                SetEvent(held);
                WaitForSingleObject(done, c.holder == Holder::keepsIt ? INFINITE : holdFor);
                if (c.holder == Holder::letsGo) ReleaseMutex(mutex);
                CloseHandle(mutex);
            });
            WaitForSingleObject(held, INFINITE);
        }
        const Clock::time_point start = Clock::now();
        EXPECT_EQ(RealSystemCalls().claimMutexWithin(name.c_str(), wait), c.claimed);
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        switch (c.holder) {
        case Holder::none: EXPECT_LT(waited, holdFor); break;
        case Holder::letsGo:
        case Holder::ends: EXPECT_GE(waited, holdFor - 20); break;
        case Holder::keepsIt: EXPECT_GE(waited, wait - 20); break;
        }
        SetEvent(done);
        if (holder.joinable()) holder.join();
        // Owned by this thread once claimed: another thread cannot take it.
        if (c.claimed) {
            std::thread([&] {
                const HANDLE mutex = OpenMutexA(SYNCHRONIZE, FALSE, name.c_str());
                EXPECT_EQ(WaitForSingleObject(mutex, 0), DWORD(WAIT_TIMEOUT));
                CloseHandle(mutex);
            }).join();
        }
        CloseHandle(held);
        CloseHandle(done);
    }
}

}  // namespace
