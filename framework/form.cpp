// TForm: a top-level window owned by the application's window, or a child
// of another process's window (a screen saver's preview).
#include "framework/form.h"

#include "framework/application_link.h"
#include "framework/canvas.h"
#include "framework/controls.h"
#include "framework/dpi_scaling.h"
#include "framework/event_guard.h"
#include "framework/window_canvas.h"
#include "framework/window_class.h"

#include <algorithm>
#include <vector>

namespace {

// Runs a top-level window, or a child of another program's window, from the settings held in the
// form's members. Setters record what is asked and change the window at once where they can; the
// starting position and the state of a hidden form wait for VisibleChanged. Window messages reach
// HandleMessage, which turns them into events, focus changes, closing or rescaling. Keys pressed
// while a control has the focus go through DialogKey instead, and its Esc comes back as a close
// message, so that it ends in Close like the title-bar button.
const char kFormClass[] = "KestruneForm";

// A negative GetKeyState means the key is down. The bits are the MK_ flags that mouse messages
// carry in wParam, so key and mouse handlers can test the shift state alike.
TShiftState KeyShiftState()
{
    TShiftState shift = 0;
    if (GetKeyState(VK_SHIFT) < 0) shift |= MK_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0) shift |= MK_CONTROL;
    return shift;
}

}  // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner, nullptr), pixelsPerInch_(kDesignPixelsPerInch)
{
    visible_ = false;
    width_ = 320;
    height_ = 240;
    // CS_OWNDC: the window keeps one device context for its life, which an
    // OpenGL context made on it relies on.
    RegisterWindowClass(kFormClass, &TWinControl::WindowProc, CS_OWNDC, nullptr);
    // These styles are the ones ApplyStyle gives for bsSizeable, the initial borderStyle_, so a
    // new form needs no ApplyStyle call. Change the two together.
    CreateHandle(kFormClass, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
}

// The controls go while the form's window is still whole.
TForm::~TForm()
{
    canvas_.reset();
    DestroyComponents();
    if (TApplicationLink* link = ApplicationLink()) link->FormDestroying(*this);
}

// Builds both style words afresh from borderStyle_ and parentWindow_. A parent window overrides
// the border style: the form is then a plain child without a frame.
void TForm::ApplyStyle()
{
    if (!handle_) return;
    DWORD style = WS_CLIPCHILDREN;
    DWORD exStyle = WS_EX_CONTROLPARENT;
    if (parentWindow_) {
        style |= WS_CHILD;
    } else {
        switch (borderStyle_) {
        case bsSizeable: style |= WS_OVERLAPPEDWINDOW; break;
        case bsToolWindow:
            style |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
            exStyle |= WS_EX_TOOLWINDOW;
            break;
        case bsNone: style |= WS_POPUP; break;
        }
    }
    // SetWindowLongPtrA replaces the whole word, so visibility and topmost, which are not derived
    // from borderStyle_, are read back from the window first; otherwise a style change would drop
    // them.
    if (IsWindowVisible(handle_)) style |= WS_VISIBLE;
    if (GetWindowLongPtrA(handle_, GWL_EXSTYLE) & WS_EX_TOPMOST) exStyle |= WS_EX_TOPMOST;
    SetWindowLongPtrA(handle_, GWL_STYLE, style);
    SetWindowLongPtrA(handle_, GWL_EXSTYLE, exStyle);
    // The system caches the frame's measurements; SWP_FRAMECHANGED makes it work them out again
    // for the new style, with size, place and stacking left alone.
    SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    ApplyStyle();
}

void TForm::SetFormStyle(TFormStyle style)
{
    formStyle_ = style;
    if (handle_ && !parentWindow_)
        SetWindowPos(handle_, style == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm::SetPosition(TPosition position)
{
    // Read by VisibleChanged at the first showing, so poScreenCenter set after that no longer
    // moves the form.
    position_ = position;
}

void TForm::SetWindowState(TWindowState state)
{
    windowState_ = state;
    if (!handle_ || !visible_) return;  // applied when shown
    if (state == wsMaximized && borderStyle_ == bsNone)
        CoverScreen();
    else
        ShowWindow(handle_, state == wsMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
}

// A borderless maximized form covers the whole screen, taskbar included.
void TForm::CoverScreen()
{
    SetBounds(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

void TForm::SetClientSize(int width, int height)
{
    if (!handle_) return;
    const SIZE outer = OuterSizeFor(handle_, width, height);
    SetBounds(left_, top_, outer.cx, outer.cy);
}

bool TForm::CoversScreen() const
{
    return windowState_ == wsMaximized && borderStyle_ == bsNone && !parentWindow_;
}

// WM_SETICON passes no ownership: the icons remain the caller's, and must outlive their use by the
// window.
void TForm::SetIcon(HICON large, HICON small)
{
    if (!handle_) return;
    SendMessageA(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large));
    SendMessageA(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

void TForm::SetParentWindow(HWND parent)
{
    parentWindow_ = parent;
    if (!handle_) return;
    // The style comes first because SetParent does not itself turn a top-level window into a
    // WS_CHILD one.
    ApplyStyle();
    SetParent(handle_, parent);
}

void TForm::VisibleChanged()
{
    if (!handle_) return;
    if (!visible_) {
        ShowWindow(handle_, SW_HIDE);
        return;
    }
    // Centring happens at the first showing alone, so a form that was moved, hidden and shown
    // again stays where it was. On a 1920 by 1080 screen, a 320 by 240 form goes to (800, 420).
    if (!shownOnce_) {
        shownOnce_ = true;
        if (position_ == poScreenCenter && !parentWindow_) {
            SetBounds((GetSystemMetrics(SM_CXSCREEN) - width_) / 2,
                      (GetSystemMetrics(SM_CYSCREEN) - height_) / 2, width_, height_);
        }
    }
    // The bounds are set before the window appears, so it is not seen at its old size first.
    if (CoversScreen()) {
        CoverScreen();
        ShowWindow(handle_, SW_SHOW);
    } else {
        ShowWindow(handle_, windowState_ == wsMaximized ? SW_SHOWMAXIMIZED : SW_SHOW);
    }
}

void TForm::Close()
{
    TApplicationLink* link = ApplicationLink();
    // FormClosing returns true when the application has dealt with the closing itself; otherwise,
    // or with no application installed, the form is hidden and the object lives on.
    if (!link || !link->FormClosing(*this)) Hide();
}

TWinControl* TForm::FindNextControl(TWinControl* current, bool forward) const
{
    std::vector<TWinControl*> stops;
    AppendTabStops(stops);
    if (stops.empty()) return nullptr;
    auto at = std::find(stops.begin(), stops.end(), current);
    // A control that is no tab stop has no neighbours here, so the search enters at the first stop
    // going forward, or the last going back.
    if (at == stops.end()) return forward ? stops.front() : stops.back();
    const size_t index = size_t(at - stops.begin());
    // Adding the size before subtracting keeps the unsigned index from wrapping below zero: from
    // index 0 of 3, backward gives (0 + 3 - 1) % 3 = 2.
    return stops[forward ? (index + 1) % stops.size() : (index + stops.size() - 1) % stops.size()];
}

// The control of this form that holds the focus: a standard control may
// give it to a window of its own (a combo box's edit field). Null when the
// focus is elsewhere, or on the form itself.
TWinControl* TForm::FocusedControl() const
{
    // Climbs from the focused window to the nearest one that belongs to a control. When the focus
    // is in another form, the climb ends at a window outside this one, and IsChild turns that into
    // null.
    for (HWND window = GetFocus(); window && window != handle_; window = GetParent(window))
        if (TWinControl* control = FromHandle(window)) return IsChild(handle_, window) ? control : nullptr;
    return nullptr;
}

bool TForm::DialogKey(const MSG& message)
{
    // Alt combinations arrive as WM_SYSKEYDOWN and so are left to the normal handling, as is any
    // key for which this returns false.
    if (message.message != WM_KEYDOWN) return false;
    TWinControl* focused = FocusedControl();
    if (!focused) return false;
    const bool menuOrControl = GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
    auto* combo = dynamic_cast<TComboBox*>(focused);
    switch (message.wParam) {
    case VK_TAB:
        if (menuOrControl) return false;
        if (TWinControl* next = FindNextControl(focused, GetKeyState(VK_SHIFT) >= 0)) next->SetFocus();
        return true;
    case VK_RETURN:
        if (auto* button = dynamic_cast<TButton*>(focused)) {
            button->Click();
            return true;
        }
        return false;
    case VK_ESCAPE:
        if (combo && combo->DroppedDown()) return false;  // Esc closes the list
        // The default handling of SC_CLOSE sends WM_CLOSE, which brings HandleMessage to Close.
        SendMessageA(handle_, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    default: return false;
    }
}

// The focus goes back to the control that had it, or to the first one;
// false when no control takes the focus.
bool TForm::RestoreFocus()
{
    std::vector<TWinControl*> stops;
    AppendTabStops(stops);
    if (stops.empty()) return false;
    // lastFocus_ is just compared, never used as a window, so a control that has since gone or
    // stopped being a tab stop is simply not found, and the first stop is taken.
    auto last = std::find_if(stops.begin(), stops.end(),
                             [this](TWinControl* c) { return c->Handle() == lastFocus_; });
    (last != stops.end() ? *last : stops.front())->SetFocus();
    return true;
}

TCanvas* TForm::Canvas()
{
    // Made on first use and kept until the destructor, so callers must not delete it or hold it
    // beyond the form.
    if (!canvas_) canvas_ = std::make_unique<TWindowCanvas>(handle_);
    return canvas_.get();
}

bool TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case WM_CLOSE:
        Close();
        *result = 0;
        return true;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            // Stored only when a control has the focus, so going inactive with the focus on the
            // form itself keeps the earlier choice.
            if (TWinControl* focused = FocusedControl()) lastFocus_ = focused->Handle();
            return false;
        }
        if (HIWORD(wParam) || !RestoreFocus()) return false;  // minimized, or the form itself takes the focus
        *result = 0;
        return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        WORD key = WORD(wParam);
        // The handler gets a local copy of the key, and the message goes on to its default
        // handling whatever the handler does.
        FireEvent(OnKeyDown, this, key, KeyShiftState());
        return false;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        TMouseButton button = message == WM_LBUTTONDOWN   ? mbLeft
                              : message == WM_RBUTTONDOWN ? mbRight
                                                          : mbMiddle;
        // Coordinates are signed: a captured mouse left of the client area may give 0xFFFB, which
        // is -5 through short but 65531 without it.
        FireEvent(OnMouseDown, this, button, TShiftState(wParam), int(short(LOWORD(lParam))),
                  int(short(HIWORD(lParam))));
        return false;
    }
    case WM_XBUTTONDOWN: {
        TMouseButton button = HIWORD(wParam) == XBUTTON1 ? mbX1 : mbX2;
        // Here the high word of wParam names the button, so the shift state is taken from the low
        // word alone.
        FireEvent(OnMouseDown, this, button, TShiftState(LOWORD(wParam)), int(short(LOWORD(lParam))),
                  int(short(HIWORD(lParam))));
        *result = TRUE;  // as the message asks of a window that handles it
        return true;
    }
    case WM_MOUSEMOVE:
        FireEvent(OnMouseMove, this, TShiftState(wParam), int(short(LOWORD(lParam))),
                  int(short(HIWORD(lParam))));
        return false;
    case WM_DISPLAYCHANGE:
        // A display mode change: a borderless maximized form follows the screen.
        if (CoversScreen() && visible_) CoverScreen();
        // Fired after the form has been resized, so a handler already finds it covering the new
        // screen.
        FireEvent(OnDisplayChange, this);
        return false;
    case WM_POWERBROADCAST:
    case WM_WTSSESSION_CHANGE: FireEvent(OnMachineEvent, message, wParam, lParam); return false;
    case WM_DPICHANGED:
        // The two halves of wParam give the same density, across and down.
        FollowDensity(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        *result = 0;
        return true;
    default: return TWinControl::HandleMessage(message, wParam, lParam, result);
    }
}
