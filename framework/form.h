// TForm: a top-level window, or a child of another program's window; and
// the screen's pixel density that a form is scaled by.
#pragma once

#include "framework/component.h"
#include "framework/control.h"

#include <windows.h>

#include <memory>

class TCanvas;

enum TBorderStyle { bsSizeable, bsNone, bsToolWindow };
enum TFormStyle { fsNormal, fsStayOnTop };
enum TPosition { poDesigned, poScreenCenter };
enum TWindowState { wsNormal, wsMaximized };

// A top-level window, owned by the installed application's window
// (application_link.h). Its window class has its own device context
// (CS_OWNDC), which an OpenGL view relies on. Closing the application's
// main form ends the message loop; closing any other form hides it.
//
// A form with controls works as a dialog from the keyboard: when it becomes
// active, the control that had the focus (at first the first one in tab
// order) gets it back; while a control has the focus, Tab and Shift+Tab
// move through the controls in tab order, Enter on a button clicks it, and
// Esc closes the form as its title-bar button does.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;  // raises OnDestroy first

    void SetBorderStyle(TBorderStyle style);
    void SetFormStyle(TFormStyle style);
    void SetPosition(TPosition position);
    void SetWindowState(TWindowState state);
    void SetClientSize(int width, int height);
    void SetIcon(HICON large, HICON small);
    // Makes the form a child window of another process's window (preview).
    void SetParentWindow(HWND parent);

    void Close();
    TCanvas* Canvas();  // draws on the form's window

    // The form's part of the message loop's key handling while one of its
    // controls has the focus (see above); true when the key was taken.
    bool DialogKey(const MSG& message);
    // The control after `current` in tab order, or before it; wraps around.
    // Null when no control takes the focus.
    TWinControl* FindNextControl(TWinControl* current, bool forward) const;

    TNotifyEvent OnDestroy;
    TKeyEvent OnKeyDown;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;

    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void BeforeDestruction() override;
    void VisibleChanged() override;
    void ScaleOwnSize(int m, int d) override;

private:
    void ApplyStyle();
    void RaiseOnDestroy();
    void CoverScreen();
    TWinControl* FocusedControl() const;
    bool RestoreFocus();

    std::unique_ptr<TCanvas> canvas_;
    TBorderStyle borderStyle_ = bsSizeable;
    TFormStyle formStyle_ = fsNormal;
    TPosition position_ = poDesigned;
    TWindowState windowState_ = wsNormal;
    HWND parentWindow_ = nullptr;
    bool shownOnce_ = false;
    bool destroyRaised_ = false;
    HWND lastFocus_ = nullptr;  // the control focused when the form went inactive
};

// The screen's logical pixels per inch: 96 at 100 %, 144 at 150 %.
int ScreenPixelsPerInch();
