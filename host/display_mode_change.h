// The display mode a full-screen run switches to, from the moment it asks:
// the desktop's own mode comes back when this object goes.
#pragma once

#include "shared/system_calls.h"

class DisplayModeChange {
public:
    explicit DisplayModeChange(const SystemCalls& system) : system_(system) {}
    // Back to the mode stored for the display (null, CDS_FULLSCREEN).
    ~DisplayModeChange() { system_.restoreDisplayMode(nullptr, CDS_FULLSCREEN); }
    DisplayModeChange(const DisplayModeChange&) = delete;
    DisplayModeChange& operator=(const DisplayModeChange&) = delete;

private:
    const SystemCalls& system_;
};
