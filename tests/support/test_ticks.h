// A tick source that tests set by hand, to hand to the records they test.
#pragma once

#include <cstdint>

// The tick last set with SetTestTick (1 before the first).
std::uint32_t TestTicks();
// Makes TestTicks return `tick` until the next call; never 0, which the
// animations take for "no frame yet".
void SetTestTick(std::uint32_t tick);
