// What the entry's hooks may ask of a full-screen run, for the benchmarks
// and the instrumented tests alone, never a setting a user sees.
#pragma once

#include <functional>

// The effects a full-screen run plays, in this order.
enum class RunEffect { intro, turningDesktop };

struct RunInstruments {
    // Frames as fast as the machine allows, without the pace a display sets.
    bool unpaced = false;
    // Called after every frame shown, with the effect that drew it.
    std::function<void(RunEffect effect)> frameShown;
};
