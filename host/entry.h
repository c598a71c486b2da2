#pragma once
// The process's run: one process of each kind (preview, or any other) at a
// time; the command line and the stored settings read; the one run of the
// mode the command line selects, with the message loop. An error that
// reaches it is shown in the error box once the run's teardown is over;
// everything is torn down before RunKestrune returns.
#include "host/run_instruments.h"
#include "shared/system_calls.h"

#include <functional>

class FullScreenRun;
class PreviewRun;

// Ways in for the start-up and preview benchmarks, which time the real
// entry, and for the instrumented runs of the end-to-end tests: each is
// called once its run has started, before the message loop.
struct EntryHooks {
    std::function<void(FullScreenRun&)> fullScreenStarted;
    std::function<void(PreviewRun&)> previewStarted;
    RunInstruments fullScreen;
};

// The run makes its system calls through `system`.
void RunKestrune(const SystemCalls& system = RealSystemCalls(), const EntryHooks& hooks = {});
