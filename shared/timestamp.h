// The processor's time-stamp counter, which the start-up checks time the
// machine by.
#pragma once

#include <cstdint>

// The counter as RDTSC reads it, not serialised.
std::uint64_t ReadTimestamp();
