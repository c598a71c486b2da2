// The figures the start-up checks compare with the module's minimums,
// computed from raw measurements.
#pragma once

#include <cstdint>

// Cycles from `start` to `end` less the cost of a pair of reads; 0 when the
// counter did not advance past that cost (or went back, as it can between
// processors).
std::uint64_t ElapsedCycles(std::uint64_t start, std::uint64_t end, std::uint64_t readOverhead);

// The processor clock in MHz, rounded down to a multiple of 10, from the
// time-stamp cycles counted over a one-second pause. Never above INT32_MAX,
// so that it compares exactly with a signed minimum.
std::uint32_t ClockFigure(std::uint64_t pauseCycles);

// Physical memory in the program's megabytes (1,008,000 bytes, less 4).
std::int32_t MemoryFigure(std::uint64_t totalPhysicalBytes);

// Triangles per second of the 10,000-triangle draw that took `drawCycles`
// at `clockFigure` MHz. A clock of 0 and a draw under one microsecond count
// as 1; a figure beyond INT32_MAX is INT32_MAX.
std::int32_t TriangleFigure(std::uint64_t drawCycles, std::uint32_t clockFigure);

// A value equal to its minimum passes.
inline bool MeetsMinimum(std::int32_t value, std::int32_t minimum)
{
    return !(minimum > value);
}
