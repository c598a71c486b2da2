// A replacement of the global operator new for one test executable: it
// allocates as usual, and a test can make one allocation fail, counted among
// those made while an OpenGL context is current on the calling thread. That
// reaches the steps of a construction that come after its context exists.
#pragma once

#include <windows.h>

namespace failing_new {

// Counts from now on the allocations made while a context is current, and
// throws std::bad_alloc from the n-th of them (n = 1 for the first); with
// n = 0 nothing fails. Either way counting stops at the failure or at Disarm.
void Arm(int n);
// Stops counting; returns how many allocations were counted since Arm.
int Disarm();
// The context that was current when the allocation failed; null before.
HGLRC FailedUnder();

}  // namespace failing_new
