// TForm: a top-level window, or a child of another program's window. No
// modal forms and no menus.
#pragma once

#include "framework/component.h"
#include "framework/control.h"

#include <windows.h>

#include <functional>
#include <memory>

class TCanvas;

enum TBorderStyle { bsSizeable, bsNone, bsToolWindow };
enum TFormStyle { fsNormal, fsStayOnTop };
// poFixed: placed by its maker and kept there, whatever the density.
enum TPosition { poDesigned, poScreenCenter, poFixed };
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
//
// A form is designed at 96 pixels per inch. Scaled to another density
// (ScaleTo), its placements and fonts are scaled from that design; a
// top-level form then follows the density of the monitor it is on: when the
// system reports a change (WM_DPICHANGED, as the form is moved to another
// monitor or the monitor's scale is changed), it takes the rectangle the
// system suggests, or keeps covering the screen, or with poFixed keeps the
// rectangle it has, and scales its controls and fonts to the new density
// alike (dpi_scaling.h).
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    void SetBorderStyle(TBorderStyle style);
    void SetFormStyle(TFormStyle style);
    void SetPosition(TPosition position);
    void SetWindowState(TWindowState state);
    void SetClientSize(int width, int height);
    void SetIcon(HICON large, HICON small);

    // The pixel density the form is laid out for: 96 until it is scaled.
    int PixelsPerInch() const { return pixelsPerInch_; }
    // The density of the monitor the form is on. A form is made on the
    // primary monitor, where a centred form opens.
    int MonitorPixelsPerInch() const;
    // Lays the form out for `pixelsPerInch`: its client area scaled from
    // the size it has, everything else from the design (see above).
    void ScaleTo(int pixelsPerInch);
    // Makes the form a child window of another process's window (preview).
    void SetParentWindow(HWND parent);

    void Close();
    TCanvas* Canvas();  // draws on the form's window

    // The form's part of the message loop's key handling while one of its
    // controls has the focus (see above); true when the key was taken.
    bool DialogKey(const MSG& message);

    // After a display change (WM_DISPLAYCHANGE): a mode or the monitors'
    // layout changed.
    TNotifyEvent OnDisplayChange;
    // A power or session notification that the form's window was registered
    // for (WM_POWERBROADCAST, WM_WTSSESSION_CHANGE), as it came.
    std::function<void(UINT message, WPARAM wParam, LPARAM lParam)> OnMachineEvent;
    TKeyEvent OnKeyDown;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;

    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void VisibleChanged() override;

private:
    void ApplyStyle();
    // ScaleTo, with the form's new outer rectangle given, or null for its
    // client area scaled.
    void Rescale(int pixelsPerInch, const RECT* bounds);
    // WM_DPICHANGED: the new density and the rectangle the system suggests.
    void FollowDensity(int pixelsPerInch, RECT suggested);
    bool CoversScreen() const;
    void CoverScreen();
    // The control after `current` in tab order, or before it; wraps around.
    // Null when no control takes the focus.
    TWinControl* FindNextControl(TWinControl* current, bool forward) const;
    TWinControl* FocusedControl() const;
    bool RestoreFocus();

    std::unique_ptr<TCanvas> canvas_;
    TBorderStyle borderStyle_ = bsSizeable;
    TFormStyle formStyle_ = fsNormal;
    TPosition position_ = poDesigned;
    TWindowState windowState_ = wsNormal;
    HWND parentWindow_ = nullptr;
    bool shownOnce_ = false;
    HWND lastFocus_ = nullptr;  // the control focused when the form went inactive
    int pixelsPerInch_;
};
