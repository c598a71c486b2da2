#pragma once
// Allocation failures on demand, for tests of what a program does when it
// runs out of memory. Linking allocation_fault.cpp into a test executable
// replaces the global operator new (and its deletes) with one that throws
// std::bad_alloc for every request of at least the armed size.
#include <cstddef>

void FailAllocationsFrom(std::size_t bytes);
void StopFailingAllocations();
