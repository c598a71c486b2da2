// The host's state: unit-level variables shared by the entry, the form's
// set-ups, the idle handler, the input handlers and the teardown.
#pragma once

#include "glview/display_mode.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

class GLV;
class TBitmap;
class TForm;
class TForm1;
struct IntroState;
struct Saver;

constexpr int kModeTableRows = 500;

extern TForm1* Form1;
extern GLV* mainView;            // owned; made by the start-up checks
extern TBitmap* desktopBitmap;   // owned; the desktop snapshot
extern std::int32_t fullScreenRun;
extern std::int32_t introRunning;
extern std::int32_t previewMode;
extern std::int32_t settingsMode;
extern Saver* activeSaver;       // owned
extern IntroState logoIntro;     // the full-screen run's intro
extern DisplayMode defaultMode;
extern std::int32_t mouseMoves;
extern std::int32_t previewFirstIdle;
extern std::int32_t startPending;
extern std::int32_t saverStartPending;
extern HWND previewWindow;
extern DisplayMode ModeTable[kModeTableRows];
// Set when the start-up checks are to switch the display mode, before they
// can; teardown then restores it, whether or not a view was made.
extern std::int32_t displayModeChanged;
// Black windows over the monitors beside the primary one, for the whole
// full-screen run.
extern std::vector<std::unique_ptr<TForm>> monitorCovers;
// The root key the stored settings were read from, and OK writes to.
extern HKEY settingsRoot;
// Set by input that asks to close; a start still running its checks ends
// the run as soon as they return.
extern std::int32_t closeRequested;
