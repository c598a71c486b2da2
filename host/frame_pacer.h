// The pace of a full-screen run's frames: at most one per refresh of the
// primary display, or one per two where power is to be saved. Where the
// driver's swap waits for the refresh, the swap holds the pace; where it
// does not, which is measured over the first frames rather than taken
// from the driver's answer (and watched on, as slow frames on a busy
// machine look like a swap that waits), the run waits for each frame's
// moment itself, and any message ends that wait.
#pragma once

#include "shared/system_calls.h"

#include <cstdint>

// The primary display's refresh rate in hertz: its current mode's, or 60
// where that says 0 or 1 (the hardware's default).
int RefreshRate(const SystemCalls& system);

class FramePacer {
public:
    // Frames at one per refresh of a display of `refreshRate` hertz. The
    // swap interval is asked of the current context's driver, which must be
    // the one whose swap is to wait.
    FramePacer(const SystemCalls& system, int refreshRate);
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    // One frame per `refreshes` refreshes of a display of `refreshRate`
    // hertz from now on, the swap's wait measured anew. The current context
    // must be the one whose swap is to wait.
    void Follow(int refreshRate, int refreshes);

    // Whether a frame is due now. When it is not, waits for its moment or
    // for a message, whichever comes first, and returns false.
    bool FrameDue();
    // After each frame shown.
    void FrameShown();

    // Whether the driver's swap holds the pace (false while it is measured,
    // and where the run waits itself).
    bool SwapHoldsPace() const { return swapHolds_; }
    // Microseconds from one frame to the next.
    std::uint64_t Interval() const { return interval_; }

private:
    // Whether the `frames` frames since the last measurement came no faster
    // than the refresh; starts the next measurement.
    bool SwapsWaited(std::uint64_t now, int frames);

    const SystemCalls& system_;
    std::uint64_t interval_ = 0;
    // The swap waits, as asked: measured over the first frames, and watched
    // on while it holds the pace.
    bool swapAsked_ = false;
    bool swapHolds_ = false;
    int trialFrames_ = 0;
    int watchedFrames_ = 0;
    std::uint64_t trialStart_ = 0;
    // The moment the next frame is due where the run waits itself.
    std::uint64_t nextFrame_ = 0;
};
