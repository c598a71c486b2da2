/*
 * Builds full-screen runs from the stored settings and the fixture's system-call table, then
 * starts them.
 */
#include "fullscreen_run_fixture.h"

void FullScreenRunTest::SetUp()
{
    system.restoreDisplayMode = [this](DEVMODEA*, DWORD) -> LONG {
        ++restores;
        return DISP_CHANGE_SUCCESSFUL;
    };
}

std::unique_ptr<FullScreenRun> FullScreenRunTest::StartMainRun()
{
    return StartMainRun({});
}

std::unique_ptr<FullScreenRun> FullScreenRunTest::StartMainRun(RunInstruments instruments)
{
    auto run = std::make_unique<FullScreenRun>(ReadSettings(false), system, std::move(instruments));
    // Must precede Start: a key handled during the start-up checks then terminates the
    // application.
    app.SetMainForm(&run->Window());
    run->Start();
    return run;
}

std::unique_ptr<FullScreenRun> FullScreenRunTest::Start(RunInstruments instruments) const
{
    auto run = std::make_unique<FullScreenRun>(ReadSettings(false), system, std::move(instruments));
    // If this throws, unwinding destroys the run, so its teardown precedes the caller's catch.
    run->Start();
    return run;
}
