// A tick count and a random seed that a test sets by hand, handed to the
// records it tests in place of the system-call table's tickCount and
// randomSeed. What Ticks() and Seed() give reads this clock, which stays
// where it is for as long as they are used.
#pragma once

#include <cstdint>
#include <functional>

class TestClock {
public:
    TestClock() = default;
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    // The tick last set with SetTick (1 before the first), and the seed
    // last set with SetSeed (1 before the first).
    std::function<std::uint32_t()> Ticks() const;
    std::function<unsigned()> Seed() const;

    // Makes Ticks() give `tick` until the next call; never 0, which the
    // animations take for "no frame yet".
    void SetTick(std::uint32_t tick);
    void SetSeed(unsigned seed);

private:
    std::uint32_t tick_ = 1;
    unsigned seed_ = 1;
};
