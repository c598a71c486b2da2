// The millisecond tick count the animations measure their steps with:
// GetTickCount, unless a test has put another source in its place.
#pragma once

#include <cstdint>

using TickSource = std::uint32_t (*)();

std::uint32_t TickCount();
// Replaces the source; null restores GetTickCount.
void SetTickSource(TickSource source);
