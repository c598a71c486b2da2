/*
 * Gives the shared host variables their storage and start values. The objects behind mainView,
 * desktopBitmap and activeSaver hang on plain pointers, so nothing here deletes them at exit,
 * while monitorCovers destroys its forms itself.
 */
#include "host/host_state.h"

#include "framework/bitmap.h"
#include "framework/form.h"

TForm1* Form1 = nullptr;
GLV* mainView = nullptr;
TBitmap* desktopBitmap = nullptr;
std::int32_t fullScreenRun = 0;
std::int32_t introRunning = 1;
std::int32_t previewMode = 0;
std::int32_t settingsMode = 0;
Saver* activeSaver = nullptr;
DisplayMode defaultMode;
std::int32_t mouseMoves = 0;
std::int32_t previewFirstIdle = 1;
std::int32_t startPending = 1;
std::int32_t saverStartPending = 1;
HWND previewWindow = nullptr;
DisplayMode ModeTable[kModeTableRows];
std::int32_t displayModeChanged = 0;
std::int32_t closeRequested = 0;
HKEY settingsRoot = HKEY_LOCAL_MACHINE;
std::vector<std::unique_ptr<TForm>> monitorCovers;
