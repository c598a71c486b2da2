// The step by which both animations advance per frame.
#pragma once

#include <cstdint>

// The first frame (while `lastTick` is still 0) steps by a fixed 0.01 of the
// caller's unit; every later one by the ticks since `lastTick`, taken as an
// unsigned difference so that the tick count's wrap after 49.7 days still
// counts forward, and turned into the caller's unit by `toUnits`. `lastTick`
// becomes `now`.
template <class ToUnits>
float FrameStep(std::uint32_t& lastTick, std::uint32_t now, ToUnits toUnits)
{
    const float step = lastTick != 0 ? toUnits(std::uint32_t(now - lastTick)) : 0.01f;
    lastTick = now;
    return step;
}
