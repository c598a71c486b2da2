// The system's own calls: every slot of the table filled; and where the
// program wraps them, the monitor list when memory runs out while the
// system's enumeration fills it, the link's ShellExecuteW loaded on demand,
// and the named mutex that one process of a kind claims.
#include "shared/system_calls.h"
#include "tests/support/allocation_fault.h"

#include <gtest/gtest.h>

#include <shellapi.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <new>
#include <string>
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

}  // namespace
