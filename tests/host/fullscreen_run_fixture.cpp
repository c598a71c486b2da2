/*
 * Builds full-screen runs for tests from the stored settings and the fixture's system calls, with
 * the display-mode restore replaced by one that only counts and reports success.
 */
#include "fullscreen_run_fixture.h"

int restores = 0;

namespace {

LONG WINAPI CountRestore(DEVMODEA*, DWORD)
{
    ++restores;
    return DISP_CHANGE_SUCCESSFUL;
}

}  // namespace

void FullScreenRunTest::SetUp()
{
    // The count is a global that outlives each test, so it starts from zero here.
    restores = 0;
    system.restoreDisplayMode = CountRestore;
}

std::unique_ptr<FullScreenRun> FullScreenRunTest::StartMainRun()
{
    return StartMainRun({});
}

std::unique_ptr<FullScreenRun> FullScreenRunTest::StartMainRun(RunInstruments instruments)
{
    auto run = std::make_unique<FullScreenRun>(ReadSettings(false), system, std::move(instruments));
    // Set before the start, so the start-up already finds the run's window as main form; Start()
    // leaves the main form alone.
    app.SetMainForm(&run->Window());
    run->Start();
    return run;
}

std::unique_ptr<FullScreenRun> FullScreenRunTest::Start(RunInstruments instruments) const
{
    auto run = std::make_unique<FullScreenRun>(ReadSettings(false), system, std::move(instruments));
    run->Start();
    return run;
}
