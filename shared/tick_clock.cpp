#include "shared/tick_clock.h"

#include <windows.h>

namespace {
std::uint32_t SystemTicks() { return GetTickCount(); }
TickSource currentSource = SystemTicks;
}  // namespace

std::uint32_t TickCount() { return currentSource(); }

void SetTickSource(TickSource source) { currentSource = source ? source : SystemTicks; }
