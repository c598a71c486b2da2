// The form's run-time handlers: the idle handler, close on input, the stop
// timer and the teardown.
#include "framework/bitmap.h"
#include "host/host_state.h"
#include "host/kestrunef.h"

void TForm1::AppIdle(TObject*, bool& done)
{
    done = false;

    if (previewMode == 1) {
        // The preview window is gone (the settings dialog closed or moved on
        // to another saver): the preview ends.
        if (!IsWindow(previewWindow)) {
            Application->Terminate();
            return;
        }
        if (previewFirstIdle == 1) {
            previewFirstIdle = 0;
            Hide();
        }
        HDC dc = GetDC(previewWindow);
        if (dc) {
            BitBlt(dc, 5, 20, 140, 70, Logo->Canvas()->Handle(), 0, 0, SRCCOPY);
            ReleaseDC(previewWindow, dc);
        }
        return;
    }

    if (settingsMode == 1) {
        ShowWindow(GetWindow(Handle(), GW_OWNER), SW_HIDE);
        Application->OnIdle = nullptr;
        return;
    }
}

void TForm1::FormMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    if (fullScreenRun == 1) Close();
}

void TForm1::FormKeyDown(TObject*, WORD&, TShiftState)
{
    if (fullScreenRun == 1) Close();
}

void TForm1::FormMouseMove(TObject*, TShiftState, int, int)
{
    if (fullScreenRun != 1) return;
    ++mouseMoves;
    if (mouseMoves > 5) Close();
}

void TForm1::stopTimer(TObject*)
{
    Close();
}

void TForm1::FormDestroy(TObject*)
{
    if (desktopBitmap) {
        delete desktopBitmap;
        desktopBitmap = nullptr;
    }
    Hide();
    Application->Minimize();
}
