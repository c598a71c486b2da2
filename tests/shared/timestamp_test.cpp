/*
 * Reads the timestamp on both sides of a busy loop and expects growth.
 */
#include "shared/timestamp.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(ReadTimestamp, CounterAdvances)
{
    const std::uint64_t a = ReadTimestamp();
    // Volatile, so the loop cannot be optimised away.
    volatile double sink = 0;
    for (int i = 0; i < 100000; ++i) sink = sink + i;
    EXPECT_GT(ReadTimestamp(), a);
}
