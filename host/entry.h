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

// Windows locks the computer of a saver that locks it only once the saver
// has ended: an error box of a full-screen run, which would keep the
// session open for as long as nobody passes, ends by itself after as long
// as a failed start's log stays, and the process with it.
constexpr DWORD kLockingErrorBoxLasts = 30000;

// Ways in for the start-up and preview benchmarks, which time the real
// entry, and for the instrumented runs of the end-to-end tests: each is
// called once its run has started, before the message loop. The tests
// shorten how long an error box of a full-screen run stays when the saver
// locks the computer.
struct EntryHooks {
    std::function<void(FullScreenRun&)> fullScreenStarted;
    std::function<void(PreviewRun&)> previewStarted;
    RunInstruments fullScreen;
    DWORD lockingErrorBoxLasts = kLockingErrorBoxLasts;
};

// The run makes its system calls through `system`.
void RunKestrune(const SystemCalls& system = RealSystemCalls(), const EntryHooks& hooks = {});
