// TForm: a top-level window owned by the application's window, or a child
// of another process's window (a screen saver's preview).
#include "framework/controls.h"

#include "framework/application.h"
#include "framework/event_guard.h"
#include "framework/window_canvas.h"
#include "framework/window_class.h"

namespace {

const char kFormClass[] = "KestruneForm";

TShiftState KeyShiftState()
{
    TShiftState shift = 0;
    if (GetKeyState(VK_SHIFT) < 0) shift |= MK_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0) shift |= MK_CONTROL;
    return shift;
}

}  // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner, nullptr)
{
    visible_ = false;
    width_ = 320;
    height_ = 240;
    // CS_OWNDC: the window keeps one device context for its life, which an
    // OpenGL context made on it relies on.
    RegisterWindowClass(kFormClass, &TWinControl::WindowProc, CS_OWNDC, nullptr);
    CreateHandle(kFormClass, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
}

TForm::~TForm()
{
    RaiseOnDestroy();
    canvas_.reset();
    DestroyComponents();
    if (Application && Application->mainForm_ == this) Application->mainForm_ = nullptr;
}

void TForm::BeforeDestruction()
{
    RaiseOnDestroy();
}

void TForm::RaiseOnDestroy()
{
    if (destroyRaised_) return;
    destroyRaised_ = true;
    FireEvent(OnDestroy, this);
}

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
    if (IsWindowVisible(handle_)) style |= WS_VISIBLE;
    if (GetWindowLongPtrA(handle_, GWL_EXSTYLE) & WS_EX_TOPMOST) exStyle |= WS_EX_TOPMOST;
    SetWindowLongPtrA(handle_, GWL_STYLE, style);
    SetWindowLongPtrA(handle_, GWL_EXSTYLE, exStyle);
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
    position_ = position;
}

void TForm::SetWindowState(TWindowState state)
{
    windowState_ = state;
    if (!handle_ || !visible_) return;  // applied when shown
    if (state == wsMaximized && borderStyle_ == bsNone) CoverScreen();
    else ShowWindow(handle_, state == wsMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
}

// A borderless maximized form covers the whole screen, taskbar included.
void TForm::CoverScreen()
{
    SetBounds(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

void TForm::SetClientSize(int width, int height)
{
    if (!handle_) return;
    RECT rect{0, 0, width, height};
    AdjustWindowRectEx(&rect, DWORD(GetWindowLongPtrA(handle_, GWL_STYLE)), FALSE,
                       DWORD(GetWindowLongPtrA(handle_, GWL_EXSTYLE)));
    SetBounds(left_, top_, rect.right - rect.left, rect.bottom - rect.top);
}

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
    if (!shownOnce_) {
        shownOnce_ = true;
        if (position_ == poScreenCenter && !parentWindow_) {
            SetBounds((GetSystemMetrics(SM_CXSCREEN) - width_) / 2,
                      (GetSystemMetrics(SM_CYSCREEN) - height_) / 2, width_, height_);
        }
    }
    if (windowState_ == wsMaximized && borderStyle_ == bsNone && !parentWindow_) {
        CoverScreen();
        ShowWindow(handle_, SW_SHOW);
    } else {
        ShowWindow(handle_, windowState_ == wsMaximized ? SW_SHOWMAXIMIZED : SW_SHOW);
    }
}

void TForm::Close()
{
    if (Application && Application->MainForm() == this) Application->Terminate();
    else Hide();
}

TCanvas* TForm::Canvas()
{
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
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        WORD key = WORD(wParam);
        FireEvent(OnKeyDown, this, key, KeyShiftState());
        return false;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        TMouseButton button = message == WM_LBUTTONDOWN   ? mbLeft
                              : message == WM_RBUTTONDOWN ? mbRight
                                                          : mbMiddle;
        FireEvent(OnMouseDown, this, button, TShiftState(wParam),
                  int(short(LOWORD(lParam))), int(short(HIWORD(lParam))));
        return false;
    }
    case WM_MOUSEMOVE:
        FireEvent(OnMouseMove, this, TShiftState(wParam), int(short(LOWORD(lParam))),
                  int(short(HIWORD(lParam))));
        return false;
    case WM_DISPLAYCHANGE:
        // A display mode change: a borderless maximized form follows the screen.
        if (windowState_ == wsMaximized && borderStyle_ == bsNone && !parentWindow_ && visible_)
            CoverScreen();
        return false;
    default:
        return TWinControl::HandleMessage(message, wParam, lParam, result);
    }
}
