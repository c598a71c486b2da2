// Full-screen runs started in the test's own process, as Windows starts the
// saver with /s, with the display-mode restore counted.
#pragma once

#include "framework/application.h"
#include "host/fullscreen_run.h"
#include "host/settings.h"
#include "shared/system_calls.h"

#include <gtest/gtest.h>

#include <memory>

class FullScreenRunTest : public ::testing::Test {
protected:
    void SetUp() override;

    // The run the stored settings select, as the entry starts it: its window
    // is the application's main form before the start.
    std::unique_ptr<FullScreenRun> StartMainRun();
    std::unique_ptr<FullScreenRun> StartMainRun(RunInstruments instruments);
    // The same, with the window not the main form, so that closing it shows
    // as hiding it.
    std::unique_ptr<FullScreenRun> Start(RunInstruments instruments = {}) const;

    SystemCalls system = RealSystemCalls();
    // The display-mode restores the runs asked for, which the fixture's
    // table counts instead of making.
    int restores = 0;
    TApplication app;
};
