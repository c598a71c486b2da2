#include "glview/startup_figures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
}

TEST(ElapsedCycles, LessTheReadOverheadAndNeverWrapping)
{
    struct Case {
        std::uint64_t start, end, overhead, cycles;
    } cases[] = {
        {1000, 734401040, 40, 734400000},
        {1000, 1040, 40, 0},
        {1000, 1030, 40, 0},  // shorter than the overhead
        {5000, 4000, 40, 0},  // the counter went back
        {0, ~0ull, 0, ~0ull},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ElapsedCycles(c.start, c.end, c.overhead), c.cycles) << c.start << ".." << c.end;
}

TEST(ClockFigure, RoundsDownToTensOfMegahertz)
{
    struct Case {
        std::uint64_t cycles;
        std::uint32_t mhz;
    } cases[] = {
        {733400000, 730},
        {349999999, 340},
        {350000000, 350},
        {9999999, 0},
        {0, 0},
        // Above 4.29 GHz a 32-bit count would wrap to a slow clock.
        {5000000000ull, 5000},
        {~0ull, 2147483640},
    };
    for (const Case& c : cases) EXPECT_EQ(ClockFigure(c.cycles), c.mhz) << c.cycles;
}

TEST(MemoryFigure, MegabytesOfOneMillionAndEightThousandBytesLessFour)
{
    struct Case {
        std::uint64_t bytes;
        std::int32_t figure;
    } cases[] = {
        {134217728, 129},
        {52428800, 48},
        {54432000, 50},
        {54431999, 49},
        {4 * 1008000, 0},
        {1008000, -3},
        {0, -4},
        // Beyond 4 GiB the whole quantity counts: 16 GiB.
        {17179869184ull, 17039},
    };
    for (const Case& c : cases) EXPECT_EQ(MemoryFigure(c.bytes), c.figure) << c.bytes;
}

TEST(TriangleFigure, TrianglesPerSecondOfTheTenThousandTriangleDraw)
{
    struct Case {
        std::uint64_t cycles;
        std::uint32_t mhz;
        std::int32_t figure;
    } cases[] = {
        {7300000, 730, 1000000},
        {7300729, 730, 1000000},  // microseconds are whole
        {14600000, 730, 500000},
        // A clock of 0 counts as 1 MHz.
        {10000, 0, 1000000},
        // Under one microsecond counts as one; beyond INT32_MAX saturates
        // rather than wrapping to a negative, failing figure.
        {0, 730, kInt32Max},
        {729, 730, kInt32Max},
        {3 * 730, 730, kInt32Max},
        {5 * 730, 730, 2000000000},
        // A draw longer than 2^32 microseconds still divides the whole count.
        {(1ull << 33) * 1000, 1000, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TriangleFigure(c.cycles, c.mhz), c.figure) << c.cycles << " / " << c.mhz;
}

TEST(MeetsMinimum, EqualPassesBelowFails)
{
    struct Case {
        std::int32_t value, minimum;
        bool passes;
    } cases[] = {
        {340, 350, false}, {350, 350, true}, {351, 350, true},
        {48, 50, false},   {50, 50, true},   {0, 0, true},
        {-4, 0, false},    {-4, -4, true},   {kInt32Max, kInt32Max, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MeetsMinimum(c.value, c.minimum), c.passes) << c.value << " vs " << c.minimum;
}
