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

// A slot the table's set-up forgot would be called as a null pointer.
TEST(SystemCallTable, EverySlotOfTheSystemsOwnTableIsFilled)
{
    const SystemCalls& calls = RealSystemCalls();
    const void* const slots[] = {
        reinterpret_cast<const void*>(calls.enumDisplaySettings),
        reinterpret_cast<const void*>(calls.changeDisplaySettings),
        reinterpret_cast<const void*>(calls.restoreDisplayMode),
        reinterpret_cast<const void*>(calls.readTimestamp),
        reinterpret_cast<const void*>(calls.pause),
        reinterpret_cast<const void*>(calls.totalPhysicalMemory),
        reinterpret_cast<const void*>(calls.tickCount),
        reinterpret_cast<const void*>(calls.shellExecute),
        reinterpret_cast<const void*>(calls.monitors),
        reinterpret_cast<const void*>(calls.getDC),
        reinterpret_cast<const void*>(calls.releaseDC),
        reinterpret_cast<const void*>(calls.systemMetrics),
        reinterpret_cast<const void*>(calls.systemParametersInfo),
        reinterpret_cast<const void*>(calls.claimMutex),
        reinterpret_cast<const void*>(calls.setPriorityClass),
        reinterpret_cast<const void*>(calls.createGlContext),
        reinterpret_cast<const void*>(calls.getProcAddress),
        reinterpret_cast<const void*>(calls.randomSeed),
        reinterpret_cast<const void*>(calls.steadyMicroseconds),
        reinterpret_cast<const void*>(calls.waitForMomentOrMessage),
        reinterpret_cast<const void*>(calls.setSwapInterval),
        reinterpret_cast<const void*>(calls.watchMachineEvents),
    };
    static_assert(sizeof slots / sizeof slots[0] * sizeof(void*) == sizeof(SystemCalls),
                  "a slot of the table is missing here");
    for (size_t i = 0; i < sizeof slots / sizeof slots[0]; ++i) EXPECT_NE(slots[i], nullptr) << "slot " << i;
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
