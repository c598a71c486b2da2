// A tick source and a random seed that tests set by hand, to hand to the
// records they test.
#pragma once

#include <cstdint>

// The seed last set with SetTestSeed (1 before the first).
unsigned TestSeed();
void SetTestSeed(unsigned seed);

// The tick last set with SetTestTick (1 before the first).
std::uint32_t TestTicks();
// Makes TestTicks return `tick` until the next call; never 0, which the
// animations take for "no frame yet".
void SetTestTick(std::uint32_t tick);
