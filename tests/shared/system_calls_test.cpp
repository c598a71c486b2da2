// The system's own calls where the program wraps them: the monitor list when
// memory runs out while the system's enumeration fills it.
#include "shared/system_calls.h"
#include "tests/support/allocation_fault.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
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

}  // namespace
