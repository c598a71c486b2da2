/*
 * Holds a tick and a seed in plain variables that change only through their setters; a refused
 * tick of 0 leaves the previous one standing.
 */
#include "tests/support/test_ticks.h"

#include <stdexcept>

namespace {
std::uint32_t testTick = 1;
}  // namespace

std::uint32_t TestTicks()
{
    return testTick;
}

void SetTestTick(std::uint32_t tick)
{
    if (tick == 0) throw std::invalid_argument("tick 0 means no frame yet");
    testTick = tick;
}

namespace {
unsigned seed = 1;
}  // namespace

unsigned TestSeed()
{
    return seed;
}

void SetTestSeed(unsigned value)
{
    seed = value;
}
