#include "glview/startup_figures.h"

#include <algorithm>
#include <limits>

namespace {
constexpr std::uint64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
}

std::uint64_t ElapsedCycles(std::uint64_t start, std::uint64_t end, std::uint64_t readOverhead)
{
    if (end < start || end - start < readOverhead) return 0;
    return end - start - readOverhead;
}

std::uint32_t ClockFigure(std::uint64_t pauseCycles)
{
    // Kept in 64 bits: a 32-bit count wraps on a clock above 4.29 GHz.
    const std::uint64_t tens = std::min<std::uint64_t>(pauseCycles / 10000000, kInt32Max / 10);
    return std::uint32_t(tens * 10);
}

std::int32_t MemoryFigure(std::uint64_t totalPhysicalBytes)
{
    // The quotient taken as a signed 32-bit value; the subtraction wraps
    // in unsigned arithmetic rather than overflowing.
    const std::uint32_t megabytes = std::uint32_t(totalPhysicalBytes / 1008000);
    return std::int32_t(megabytes - 4u);
}

std::int32_t TriangleFigure(std::uint64_t drawCycles, std::uint32_t clockFigure)
{
    const std::uint64_t microseconds = std::max<std::uint64_t>(drawCycles / std::max(clockFigure, 1u), 1);
    return std::int32_t(std::min<std::uint64_t>(10000000000ull / microseconds, kInt32Max));
}
