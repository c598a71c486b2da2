// The preview run (/p <hwnd>): the logo copied into the display settings'
// little preview window until that window is gone.
#pragma once

#include "framework/bitmap.h"
#include "framework/form.h"
#include "framework/timer.h"
#include "host/idle_work.h"
#include "shared/system_calls.h"

#include <windows.h>

#include <memory>
#include <string>

class PreviewRun {
public:
    // The preview window's handle from `previewWindowText` (raises the
    // conversion error). With no live window there is nothing to draw into
    // (GetDC of a handle that is not a window gives the whole screen), so
    // the application's loop is ended at once. Whether the preview window
    // is one, and its device context, come from `system`.
    PreviewRun(const std::string& previewWindowText, const SystemCalls& system);
    PreviewRun(const PreviewRun&) = delete;
    PreviewRun& operator=(const PreviewRun&) = delete;

    // The run's own window, a child of the preview window, hidden in the
    // first idle call.
    TForm& Window() const { return *window_; }
    const TBitmap& Logo() const { return *logo_; }
    bool FirstIdlePending() const { return firstIdlePending_; }

    // The logo into the preview window at (5, 20). Once that window is gone
    // (the settings dialog closed, or moved on to another saver) the
    // application's loop is ended.
    void CopyLogo();

private:
    void Idle();
    // CopyLogo from the loop: a copy that fails would fail again on every
    // tick, and the error box's own loop would deliver them, each with a
    // box of its own: the copies stop, the error is shown once, and the
    // preview ends.
    void CopyOrEnd();

    const SystemCalls& system_;
    HWND previewWindow_ = nullptr;
    std::unique_ptr<TBitmap> logo_;
    std::unique_ptr<TForm> window_;
    // After the first idle call the copies come on this timer's ticks, and
    // the loop waits in between.
    std::unique_ptr<TTimer> copyTimer_;
    bool firstIdlePending_ = true;
    std::unique_ptr<IdleWork> idle_;
};
