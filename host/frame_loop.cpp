// The form's run-time handlers: the idle handler, close on input, the stop
// timer and the teardown.
#include "framework/application.h"
#include "framework/canvas.h"
#include "framework/control.h"
#include "framework/sysutils.h"
#include "host/fullscreen.h"
#include "host/kestrunef.h"
#include "intro/logo_intro.h"

void TForm1::AppIdle(TObject*, bool& done)
{
    done = false;

    if (run.previewMode) {
        if (run.previewFirstIdle) {
            run.previewFirstIdle = false;
            Hide();
        }
        CopyPreviewLogo();
        // The next copies come on the preview timer's ticks: the loop waits
        // in between instead of copying the same picture without pause.
        Application->OnIdle = nullptr;
        previewTimer_->SetEnabled(true);
        return;
    }

    if (run.settingsMode) {
        ShowWindow(GetWindow(Handle(), GW_OWNER), SW_HIDE);
        Application->OnIdle = nullptr;
        return;
    }

    // A successful full-screen run: start, intro, saver start, saver.
    try {
        if (run.stage == FullScreenStage::Start) {
            SetFocus();
            SetForegroundWindow(Handle());
            auto intro = std::make_unique<IntroState>(run.system.tickCount);
            LogoIntroStart(*intro, run.mainView.get());
            run.intro = std::move(intro);
            run.stage = FullScreenStage::Intro;
        }
        if (run.stage == FullScreenStage::Intro) {
            if (!LogoIntroFrame(*run.intro)) run.stage = FullScreenStage::SaverStart;
            return;
        }
        if (run.stage == FullScreenStage::SaverStart) {
            run.activeSaver->Start();
            run.stage = FullScreenStage::Saver;
        }
        run.activeSaver->DrawFrame();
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
    if (!IsWindow(run.previewWindow)) {
        Application->Terminate();
        return;
    }
    HDC dc = GetDC(run.previewWindow);
    if (dc) {
        BitBlt(dc, 5, 20, 140, 70, Logo->Canvas()->Handle(), 0, 0, SRCCOPY);
        ReleaseDC(run.previewWindow, dc);
    }
}

void TForm1::FormMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    if (run.fullScreenRun) RequestClose(*this);
}

void TForm1::FormKeyDown(TObject*, WORD&, TShiftState)
{
    if (run.fullScreenRun) RequestClose(*this);
}

void TForm1::FormMouseMove(TObject*, TShiftState, int, int)
{
    if (!run.fullScreenRun) return;
    ++run.mouseMoves;
    if (run.mouseMoves > 5) RequestClose(*this);
}

void TForm1::stopTimer(TObject*)
{
    Close();
}

void TForm1::FormDestroy(TObject*)
{
    // What draws goes while the view's context is still current.
    run.activeSaver.reset();
    run.intro.reset();
    // The mode goes back whenever a view was made or the checks changed it.
    const bool restore = run.mainView || run.displayModeChanged;
    run.mainView.reset();
    if (restore) run.system.restoreDisplayMode(nullptr, CDS_FULLSCREEN);
    run.displayModeChanged = false;
    run.desktopBitmap.reset();
    run.monitorCovers.clear();
    Hide();
    Application->Minimize();
}
