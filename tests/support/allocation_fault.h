#pragma once
// Allocation failures on demand, for tests of what a program does when it
// runs out of memory. Linking allocation_fault.cpp into a test executable
// replaces the global operator new (and its deletes) with one that can throw
// std::bad_alloc: for every request of at least a size, or for one request
// counted among those a test picks.
#include <cstddef>

void FailAllocationsFrom(std::size_t bytes);
void StopFailingAllocations();
// Only the next request of at least `bytes` fails; later ones succeed.
void FailNextAllocationFrom(std::size_t bytes);
// Only the next request of exactly `bytes` fails: the making of one kind of
// object, picked by its size.
void FailNextAllocationOf(std::size_t bytes);

// Counts from now on the allocations for which `counts` holds and throws
// std::bad_alloc from the n-th of them (1 for the first; with 0 none
// fails). Counting stops at the failure or at StopCountingAllocations,
// which returns how many were counted.
void FailAllocationNumber(int n, bool (*counts)());
int StopCountingAllocations();
