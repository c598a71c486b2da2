#include "host/entry.h"

#include "framework/application.h"
#include "framework/error_box.h"
#include "framework/sysutils.h"
#include "host/command_line.h"
#include "host/fullscreen_run.h"
#include "host/leave_screen.h"
#include "host/locked_screen.h"
#include "host/module_folder.h"
#include "host/preview_run.h"
#include "host/settings.h"
#include "host/settings_run.h"

namespace {

// A preview waits this long for the one before it, which the Screen Saver
// page ends with TerminateProcess as it starts the next: the process that
// is ending may still hold the preview's mutex.
constexpr DWORD kPreviewWaitsForTheOneBefore = 2000;

// The run of the command line's mode, from the stored settings to the end
// of the message loop, its windows out of sight: the preview's and the
// settings' once their loop is over, a full-screen run's in its teardown,
// once it has put the display mode back.
void RunCommandLineMode(TApplication& application, const CommandLine& commandLine, const SystemCalls& system,
                        const EntryHooks& hooks)
{
    EnterModuleFolder();

    const Settings settings = ReadSettings(commandLine.mode == RunMode::Settings);

    switch (commandLine.mode) {
    case RunMode::FullScreen: {
        FullScreenRun run(settings, system, hooks.fullScreen);
        application.SetMainForm(&run.Window());
        run.Start();
        if (hooks.fullScreenStarted) hooks.fullScreenStarted(run);
        application.Run();
        break;
    }
    case RunMode::Preview: {
        PreviewRun run(commandLine.previewWindowText, system);
        application.SetMainForm(&run.Window());
        if (hooks.previewStarted) hooks.previewStarted(run);
        application.Run();
        LeaveScreen(run.Window());
        break;
    }
    case RunMode::Settings: {
        SettingsRun run(settings, system);
        application.SetMainForm(&run.Dialog());
        application.Run();
        LeaveScreen(run.Dialog());
        break;
    }
    case RunMode::None: break;
    }
}

// The mutex of the process's kind; false when another process of that kind
// holds it. A preview run waits a while for the preview before it; every
// other run claims its mutex at once, a full-screen run whose argument
// also names "/p" included.
bool ClaimInstance(const CommandLine& commandLine, const SystemCalls& system)
{
    if (commandLine.mode == RunMode::Preview)
        return system.claimMutexWithin("KESTRUNE_PREVIEW_MUTEX", kPreviewWaitsForTheOneBefore);
    return system.claimMutex(commandLine.preview ? "KESTRUNE_PREVIEW_MUTEX" : "KESTRUNE_OTHER_MUTEX");
}

}  // namespace

void RunKestrune(const SystemCalls& system, const EntryHooks& hooks)
{
    const CommandLine commandLine = ReadCommandLine(__argc, __argv);
    if (!ClaimInstance(commandLine, system)) return;
    // Asked before the settings are read: a value there that cannot be read
    // is a full-screen run's error too.
    const DWORD errorBoxesLast =
        commandLine.mode == RunMode::FullScreen && ScreenSaverLocks(system) ? hooks.lockingErrorBoxLasts : 0;

    try {
        TApplication application;
        application.SetTitle("Kestrune");
        application.CloseErrorBoxesAfter(errorBoxesLast);
        try {
            RunCommandLineMode(application, commandLine, system, hooks);
        } catch (const std::exception& failure) {
            application.ShowException(ExceptionFrom(failure));
        }
    } catch (const std::exception& failure) {
        // No application to show it: the box on its own.
        ShowErrorBox(nullptr, ErrorBoxText(ExceptionFrom(failure)), "Kestrune", errorBoxesLast);
    }
}
