// The turning desktop's process-wide state, for inspection by tests. Only
// saver.cpp changes it.
#pragma once

#include <cstdint>

// Accumulated rotation of the desktop picture, in degrees.
extern float rotationAngle;
// The tick count at the end of the previous FrameSeconds call; 0 before the first.
extern std::uint32_t lastFrameTick;
