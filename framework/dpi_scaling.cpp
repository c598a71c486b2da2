// Scaling from the design to a monitor's pixel density: the density lookup,
// the outer size for a client area at a window's density, and the scaling
// members of the controls and the form.
#include "framework/dpi_scaling.h"

#include "framework/control.h"
#include "framework/controls.h"
#include "framework/form.h"

#include <vector>

// ---- The density of a monitor ----
//
// The calls that give a monitor's own density, and the frame at it, are
// looked up when first needed, so that the program still starts on a
// system that lacks them.

namespace {

using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiCall = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using GetDpiForMonitorCall = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
const int kEffectiveDensity = 0;  // MDT_EFFECTIVE_DPI

template <typename Call>
Call Lookup(HMODULE module, const char* name)
{
    return module ? reinterpret_cast<Call>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)))
                  : nullptr;
}

int ScreenPixelsPerInch()
{
    HDC screen = GetDC(nullptr);
    const int pixels = screen ? GetDeviceCaps(screen, LOGPIXELSY) : kDesignPixelsPerInch;
    if (screen) ReleaseDC(nullptr, screen);
    return pixels > 0 ? pixels : kDesignPixelsPerInch;
}

}  // namespace

int WindowPixelsPerInch(HWND window)
{
    static const auto forWindow =
        Lookup<GetDpiForWindowCall>(GetModuleHandleA("user32.dll"), "GetDpiForWindow");
    if (forWindow) {
        const UINT pixels = forWindow(window);
        if (pixels > 0) return int(pixels);
    }
    // Loaded once and kept, from the system folder only: never from the
    // executable's folder or the current one, which a user may write to.
    static const auto forMonitor = Lookup<GetDpiForMonitorCall>(
        LoadLibraryExA("shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), "GetDpiForMonitor");
    const HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    UINT x = 0, y = 0;
    if (forMonitor && SUCCEEDED(forMonitor(monitor, kEffectiveDensity, &x, &y)) && y > 0) return int(y);
    return ScreenPixelsPerInch();
}

SIZE OuterSizeFor(HWND window, int width, int height)
{
    static const auto forDensity =
        Lookup<AdjustWindowRectExForDpiCall>(GetModuleHandleA("user32.dll"), "AdjustWindowRectExForDpi");
    RECT rect{0, 0, width, height};
    const DWORD style = DWORD(GetWindowLongPtrA(window, GWL_STYLE));
    const DWORD exStyle = DWORD(GetWindowLongPtrA(window, GWL_EXSTYLE));
    if (!forDensity || !forDensity(&rect, style, FALSE, exStyle, UINT(WindowPixelsPerInch(window)))) {
        rect = RECT{0, 0, width, height};
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    }
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

// ---- Controls: their design kept, and scaled from it ----

void TWinControl::KeepDesign(int m, int d)
{
    design_.kept = true;
    design_.left = MulDiv(left_, m, d);
    design_.top = MulDiv(top_, m, d);
    design_.width = MulDiv(width_, m, d);
    design_.height = MulDiv(height_, m, d);
    design_.clientWidth = MulDiv(clientWidth_, m, d);
    design_.clientHeight = MulDiv(clientHeight_, m, d);
    design_.fontHeight = MulDiv(font_.Height, m, d);
}

void TWinControl::KeepDesigns(int m, int d)
{
    if (!design_.kept) KeepDesign(m, d);
    for (TWinControl* child : children_) child->KeepDesigns(m, d);
}

void TWinControl::ScaleFromDesign(int m, int d)
{
    // Parents before their children: a container that changes size moves
    // its children, which are placed after it.
    std::vector<TWinControl*> inside(children_.begin(), children_.end());
    for (size_t i = 0; i < inside.size(); ++i)
        inside.insert(inside.end(), inside[i]->children_.begin(), inside[i]->children_.end());
    ScaleContent(m, d);
    for (TWinControl* control : inside) {
        const TDesign& design = control->design_;
        control->SetBounds(MulDiv(design.left, m, d), MulDiv(design.top, m, d), MulDiv(design.width, m, d),
                           MulDiv(design.height, m, d));
        control->ScaleContent(m, d);
    }
    LayOutChildren(MulDiv(design_.clientWidth, m, d), MulDiv(design_.clientHeight, m, d));
    AlignAll();
}

void TWinControl::ScaleContent(int m, int d)
{
    TFont scaled = font_;
    scaled.Height = ScaledFontHeight(m, d);
    SetFont(scaled);
}

int TWinControl::ScaledFontHeight(int m, int d) const
{
    return MulDiv(design_.fontHeight, m, d);
}

void TWinControl::AlignAll()
{
    AlignChildren();
    for (TWinControl* child : children_) child->AlignAll();
}

// An edit lays its whole text out anew for every font it is given, at a
// cost that grows with the text: scaling that leaves the memo's font as it
// is gives it none.
void TMemo::ScaleContent(int m, int d)
{
    if (ScaledFontHeight(m, d) != font_.Height) TWinControl::ScaleContent(m, d);
}

void TComboBox::KeepDesign(int m, int d)
{
    TWinControl::KeepDesign(m, d);
    designItemHeight_ = MulDiv(itemHeight_, m, d);
}

void TComboBox::ScaleContent(int m, int d)
{
    TWinControl::ScaleContent(m, d);
    SetItemHeight(MulDiv(designItemHeight_, m, d));
}

// ---- The form: laid out for a density, and following its monitor's ----

int TForm::MonitorPixelsPerInch() const
{
    return WindowPixelsPerInch(handle_);
}

void TForm::ScaleTo(int pixelsPerInch)
{
    Rescale(pixelsPerInch, nullptr);
}

// The system suggests a rectangle for the new density; a form that covers
// the screen keeps covering it instead, and a fixed one stays where it is.
void TForm::FollowDensity(int pixelsPerInch, RECT suggested)
{
    if (CoversScreen()) suggested = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (position_ == poFixed) GetWindowRect(handle_, &suggested);
    Rescale(pixelsPerInch, &suggested);
}

void TForm::Rescale(int pixelsPerInch, const RECT* bounds)
{
    KeepDesigns(kDesignPixelsPerInch, pixelsPerInch_);
    if (bounds)
        SetBounds(bounds->left, bounds->top, bounds->right - bounds->left, bounds->bottom - bounds->top);
    else
        SetClientSize(MulDiv(ClientWidth(), pixelsPerInch, pixelsPerInch_),
                      MulDiv(ClientHeight(), pixelsPerInch, pixelsPerInch_));
    pixelsPerInch_ = pixelsPerInch;
    ScaleFromDesign(pixelsPerInch, kDesignPixelsPerInch);
}
