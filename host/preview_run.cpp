/*
 * Paints the logo again and again into a window named on the command line, for as long as that
 * window exists. The constructor leaves the timer off and hooks an idle handler. The first idle
 * call retires that handler, starts the timer and makes the first copy, and the ticks make the
 * rest. A vanished window or a failed copy ends the application's loop.
 */
#include "host/preview_run.h"

#include "framework/application.h"
#include "framework/canvas.h"
#include "host/command_line.h"
#include "host/form_design.h"
#include "host/preview_logo.h"

PreviewRun::PreviewRun(const std::string& previewWindowText, const SystemCalls& system)
    : system_(system), logo_(LoadPreviewLogo())
{
    window_ = std::make_unique<TForm>(nullptr);
    ApplyFormDesign(*window_);
    window_->SetBorderStyle(bsNone);
    window_->SetPosition(poDesigned);

    copyTimer_ = std::make_unique<TTimer>(nullptr);
    copyTimer_->SetEnabled(false);
    copyTimer_->SetInterval(50);  // 20 copies a second
    copyTimer_->OnTimer = [this](TObject*) { CopyOrEnd(); };

    previewWindow_ = PreviewWindowOf(previewWindowText);
    if (!system_.isWindow(previewWindow_)) {
        // Returning here leaves idle_ null and the timer off, so neither route to a copy is set
        // up.
        Application->Terminate();
        return;
    }
    window_->SetParentWindow(previewWindow_);
    idle_ = std::make_unique<IdleWork>([this](TObject*, bool& done) {
        done = false;
        Idle();
    });
}

void PreviewRun::Idle()
{
    if (firstIdlePending_) {
        firstIdlePending_ = false;
        window_->Hide();
    }
    // The next copies come on the timer's ticks: the loop waits in between
    // instead of copying the same picture without pause.
    idle_->Stop();
    copyTimer_->SetEnabled(true);
    CopyOrEnd();
}

void PreviewRun::CopyOrEnd()
{
    try {
        CopyLogo();
    } catch (const std::exception& e) {
        copyTimer_->SetEnabled(false);
        Application->HandleException(ExceptionFrom(e));
        Application->Terminate();
    }
}

void PreviewRun::CopyLogo()
{
    if (!system_.isWindow(previewWindow_)) {
        Application->Terminate();
        return;
    }
    HDC source = logo_->Canvas()->Handle();
    HDC dc = system_.windowDC(previewWindow_);
    // Without a device context this copy is skipped, and the next tick tries again.
    if (dc) {
        BitBlt(dc, 5, 20, 140, 70, source, 0, 0, SRCCOPY);
        system_.releaseWindowDC(previewWindow_, dc);
    }
}
