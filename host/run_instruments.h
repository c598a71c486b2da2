// What the entry's hooks may ask of a full-screen run, for the benchmarks
// and the instrumented tests alone, never a setting a user sees.
#pragma once

#include <cstddef>
#include <functional>

struct RunInstruments {
    // Frames as fast as the machine allows, without the pace a display sets.
    bool unpaced = false;
    // Called after every frame shown, with the effect that drew it (0 the
    // intro, 1 the turning desktop).
    std::function<void(std::size_t effect)> frameShown;
};
