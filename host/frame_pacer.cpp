#include "host/frame_pacer.h"

namespace {

// Frames over which the swap's wait is measured: long enough to tell a
// swap that waits from one that does not, short enough not to be seen.
constexpr int kTrialFrames = 12;
// Frames over which a swap found to wait is watched on: frames that were
// slow while it was measured (a busy machine) can pass for a swap's wait.
constexpr int kWatchFrames = 60;

}  // namespace

int RefreshRate(const SystemCalls& system)
{
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    if (!system.enumDisplaySettings(nullptr, ENUM_CURRENT_SETTINGS, &mode) || mode.dmDisplayFrequency <= 1)
        return 60;
    return int(mode.dmDisplayFrequency);
}

FramePacer::FramePacer(const SystemCalls& system, int refreshRate) : system_(system)
{
    Follow(refreshRate, 1);
}

void FramePacer::Follow(int refreshRate, int refreshes)
{
    interval_ =
        std::uint64_t(1000000) * std::uint64_t(refreshes) / std::uint64_t(refreshRate > 0 ? refreshRate : 60);
    swapAsked_ = system_.setSwapInterval(refreshes);
    swapHolds_ = false;
    trialFrames_ = swapAsked_ ? kTrialFrames : 0;
    nextFrame_ = 0;
}

bool FramePacer::SwapsWaited(std::uint64_t now, int frames)
{
    // Swaps that come much faster than the refresh did not wait.
    const std::uint64_t measured = (now - trialStart_) / std::uint64_t(frames);
    trialStart_ = now;
    watchedFrames_ = 0;
    return measured * 5 >= interval_ * 4;
}

bool FramePacer::FrameDue()
{
    // Frames go as they come while the swap's wait is measured, and while
    // it holds the pace.
    if (trialFrames_ > 0 || swapHolds_) return true;
    const std::uint64_t now = system_.steadyMicroseconds();
    if (now >= nextFrame_) return true;
    system_.waitForMomentOrMessage(nextFrame_);
    return false;
}

void FramePacer::FrameShown()
{
    const std::uint64_t now = system_.steadyMicroseconds();
    if (trialFrames_ > 0) {
        if (trialFrames_-- == kTrialFrames) {
            trialStart_ = now;
            return;
        }
        if (trialFrames_ > 0) return;
        swapHolds_ = SwapsWaited(now, kTrialFrames - 1);
        if (!swapHolds_) system_.setSwapInterval(0);
    } else if (swapHolds_ && ++watchedFrames_ == kWatchFrames) {
        swapHolds_ = SwapsWaited(now, kWatchFrames);
        if (!swapHolds_) system_.setSwapInterval(0);
    }
    if (swapHolds_) return;
    // Due one interval after the last one, or after now when the run fell
    // behind by more than that.
    nextFrame_ = nextFrame_ + interval_ > now ? nextFrame_ + interval_ : now + interval_;
}
