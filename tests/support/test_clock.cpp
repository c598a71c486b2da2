/*
 * Hands out callables that read the clock's fields when called, so later sets reach them.
 */
#include "tests/support/test_clock.h"

#include <stdexcept>

std::function<std::uint32_t()> TestClock::Ticks() const
{
    return [this] { return tick_; };
}

std::function<unsigned()> TestClock::Seed() const
{
    return [this] { return seed_; };
}

void TestClock::SetTick(std::uint32_t tick)
{
    // Checked before the store, so a refused 0 keeps the previous tick.
    if (tick == 0) throw std::invalid_argument("tick 0 means no frame yet");
    tick_ = tick;
}

void TestClock::SetSeed(unsigned seed)
{
    seed_ = seed;
}
