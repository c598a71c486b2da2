#include "host/entry.h"

#include "framework/application.h"
#include "framework/sysutils.h"
#include "host/command_line.h"
#include "host/fullscreen_run.h"
#include "host/leave_screen.h"
#include "host/module_folder.h"
#include "host/preview_run.h"
#include "host/settings.h"
#include "host/settings_run.h"

namespace {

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

}  // namespace

void RunKestrune(const SystemCalls& system, const EntryHooks& hooks)
{
    const CommandLine commandLine = ReadCommandLine(__argc, __argv);
    if (!system.claimMutex(commandLine.preview ? "KESTRUNE_PREVIEW_MUTEX" : "KESTRUNE_OTHER_MUTEX")) return;

    try {
        TApplication application;
        application.SetTitle("Kestrune");
        try {
            RunCommandLineMode(application, commandLine, system, hooks);
        } catch (const std::exception& failure) {
            application.ShowException(ExceptionFrom(failure));
        }
    } catch (const std::exception& failure) {
        // No application to show it: the box on its own.
        MessageBoxA(nullptr, ErrorBoxText(ExceptionFrom(failure)).c_str(), "Kestrune", MB_ICONERROR | MB_OK);
    }
}
