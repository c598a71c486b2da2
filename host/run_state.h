// The state of one run of the program, from the command line to the
// teardown, in one record that the form owns. The mode list and the stored
// settings' root serve every run mode; the rest belongs to the full-screen
// run, the preview or the settings dialog alone.
#pragma once

#include "framework/bitmap.h"
#include "framework/form.h"
#include "glview/display_mode.h"
#include "glview/gl_view.h"
#include "host/command_line.h"
#include "intro/intro_state.h"
#include "module/saver.h"
#include "shared/system_calls.h"

#include <windows.h>

#include <memory>
#include <vector>

// A successful full-screen run goes through these in order: the first idle
// call starts the intro, idle calls draw it until it ends, the next one
// starts the Saver, and from then on every idle call draws a frame.
enum class FullScreenStage { Start, Intro, SaverStart, Saver };

struct RunState {
    RunState(const CommandLine& commandLine, const SystemCalls& system)
        : commandLine(commandLine), system(system)
    {}

    const CommandLine commandLine;
    // Every system call of the run goes through this table.
    const SystemCalls& system;

    // The display modes the settings list offers, behind its items 1, 2, ...
    // (item 0 is the desktop's own mode, `defaultMode`).
    static constexpr int kModeTableRows = 500;
    std::vector<DisplayMode> ModeTable;
    DisplayMode defaultMode;
    // The root key the stored settings were read from, and OK writes to.
    HKEY settingsRoot = HKEY_LOCAL_MACHINE;

    // A full-screen run. Set once the form covers the screen: input ends
    // the run from then on.
    bool fullScreenRun = false;
    FullScreenStage stage = FullScreenStage::Start;
    bool startPending() const { return stage == FullScreenStage::Start; }
    // The desktop snapshot, taken before the form covers the screen, and
    // the captured screen's width over its height.
    std::unique_ptr<TBitmap> desktopBitmap;
    float desktopAspect = 4.0f / 3.0f;
    // Black windows over the monitors beside the primary one.
    std::vector<std::unique_ptr<TForm>> monitorCovers;
    // Made by the start-up checks.
    std::unique_ptr<GlView> mainView;
    std::unique_ptr<IntroState> intro;
    std::unique_ptr<Saver> activeSaver;
    int mouseMoves = 0;
    // Set when the start-up checks are to switch the display mode, before
    // they can; teardown then restores it, whether or not a view was made.
    bool displayModeChanged = false;
    // Set by input that asks to close; a start still running its checks
    // ends the run as soon as they return.
    bool closeRequested = false;

    // A preview: the window it draws into, once it is known to be one.
    bool previewMode = false;
    HWND previewWindow = nullptr;
    bool previewFirstIdle = true;

    // The settings dialog.
    bool settingsMode = false;
};
