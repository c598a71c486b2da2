#pragma once
// The process's run: one process of each kind (preview, or any other) at a
// time, the application and its one form, the message loop. An error that
// reaches it is shown in the error box; WinMain returns 0 whatever happens.
#include "shared/system_calls.h"

#include <functional>

// The run makes its system calls through `system`. `formMade` runs once the
// form exists, before the message loop: the way in for the start-up
// benchmark, which times the real entry, and for the instrumented runs of
// the end-to-end tests.
void RunKestrune(const SystemCalls& system = RealSystemCalls(), const std::function<void()>& formMade = {});
