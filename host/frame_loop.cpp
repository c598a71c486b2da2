// The form's run-time handlers: the idle handler, close on input, the stop
// timer and the teardown.
#include "framework/application.h"
#include "framework/bitmap.h"
#include "framework/canvas.h"
#include "framework/control.h"
#include "framework/sysutils.h"
#include "glview/glv.h"
#include "host/fullscreen.h"
#include "host/host_calls.h"
#include "host/host_state.h"
#include "host/kestrunef.h"
#include "intro/logo_intro.h"
#include "module/saver.h"

decltype(&ChangeDisplaySettingsA) restoreDisplayMode = ChangeDisplaySettingsA;
void (*startLogoIntro)(GLV* view) = LogoIntroStart;

void TForm1::AppIdle(TObject*, bool& done)
{
    done = false;

    if (previewMode == 1) {
        if (previewFirstIdle == 1) {
            previewFirstIdle = 0;
            Hide();
        }
        CopyPreviewLogo();
        // The next copies come on the preview timer's ticks: the loop waits
        // in between instead of copying the same picture without pause.
        Application->OnIdle = nullptr;
        previewTimer_->SetEnabled(true);
        return;
    }

    if (settingsMode == 1) {
        ShowWindow(GetWindow(Handle(), GW_OWNER), SW_HIDE);
        Application->OnIdle = nullptr;
        return;
    }

    // A successful full-screen run: start, intro, saver start, saver.
    try {
        if (startPending == 1) {
            SetFocus();
            SetForegroundWindow(Handle());
            startLogoIntro(mainView);
            startPending = 0;
        }
        if (introRunning != 0) {
            introRunning = LogoIntroFrame() ? 1 : 0;
            return;
        }
        if (saverStartPending == 1) {
            activeSaver->Start();
            saverStartPending = 0;
        }
        activeSaver->DrawFrame();
    } catch (const std::exception& e) {
        // A stage that fails would fail again on every idle: show the error
        // once and end the run.
        Application->OnIdle = nullptr;
        Application->HandleException(ExceptionFrom(e));
        Close();
    }
}

// The logo into the preview window at (5, 20). Once that window is gone (the
// settings dialog closed, or moved on to another saver) the preview ends.
void TForm1::CopyPreviewLogo()
{
    if (!IsWindow(previewWindow)) {
        Application->Terminate();
        return;
    }
    HDC dc = GetDC(previewWindow);
    if (dc) {
        BitBlt(dc, 5, 20, 140, 70, Logo->Canvas()->Handle(), 0, 0, SRCCOPY);
        ReleaseDC(previewWindow, dc);
    }
}

void TForm1::FormMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    if (fullScreenRun == 1) RequestClose(*this);
}

void TForm1::FormKeyDown(TObject*, WORD&, TShiftState)
{
    if (fullScreenRun == 1) RequestClose(*this);
}

void TForm1::FormMouseMove(TObject*, TShiftState, int, int)
{
    if (fullScreenRun != 1) return;
    ++mouseMoves;
    if (mouseMoves > 5) RequestClose(*this);
}

void TForm1::stopTimer(TObject*)
{
    Close();
}

void TForm1::FormDestroy(TObject*)
{
    if (activeSaver) {
        delete activeSaver;
        activeSaver = nullptr;
    }
    // The mode goes back whenever a view was made or the checks changed it.
    const bool restore = mainView || displayModeChanged;
    delete mainView;
    mainView = nullptr;
    if (restore) restoreDisplayMode(nullptr, CDS_FULLSCREEN);
    displayModeChanged = 0;
    if (desktopBitmap) {
        delete desktopBitmap;
        desktopBitmap = nullptr;
    }
    monitorCovers.clear();
    Hide();
    Application->Minimize();
}
