// TWinControl: the base of every control, a Win32 window with its
// placement, visibility, alignment and anchors, colours, font and tab order.
// Each control makes its window when it is constructed, as a child of its
// parent's window; placement values are in pixels relative to the parent's
// client area. Events are std::function slots; an Exception that escapes one
// goes to the installed application (application_link.h) and the loop goes
// on. There are no controls without a window of their own.
#pragma once

#include "framework/component.h"
#include "framework/dpi_scaling.h"
#include "framework/graphics.h"
#include "framework/sysutils.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

using TShiftState = unsigned;  // MK_* / modifier bits as the message gave them
enum TMouseButton { mbLeft, mbRight, mbMiddle, mbX1, mbX2 };

using TKeyEvent = std::function<void(TObject* sender, WORD& key, TShiftState shift)>;
using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;

enum TAlign { alNone, alClient, alBottom };
enum TAnchor : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
enum TCursor { crDefault = 0, crNone = -1, crHandPoint = -21 };

class TWinControl : public TComponent {
public:
    TWinControl(TComponent* owner, TWinControl* parent);
    ~TWinControl() override;

    HWND Handle() const { return handle_; }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetBounds(int left, int top, int width, int height);
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    int ClientWidth() const;
    int ClientHeight() const;
    RECT ClientRect() const;

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    void SetAlign(TAlign align);
    void SetAnchors(unsigned anchors);  // TAnchor bits; akLeft | akTop by default

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFont& Font() { return font_; }
    void SetFont(const TFont& font);
    void SetCursor(TCursor cursor);
    void SetTabOrder(int order);

    void SetFocus();

    TNotifyEvent OnClick;
    TNotifyEvent OnResize;

    // The window procedure's work for this control; returns true when the
    // message was handled and *result holds the answer.
    virtual bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    // The control behind one of the framework's windows; null for others.
    static TWinControl* FromHandle(HWND window);

protected:
    // Makes the window: a framework class (registered with the shared window
    // procedure) or a standard control class, which is subclassed.
    void CreateHandle(const char* className, DWORD style, DWORD exStyle);
    virtual void BoundsChanged();
    virtual void VisibleChanged();
    // A notification (WM_COMMAND code) from the control's own window.
    virtual void Notify(WORD /*code*/) {}
    // Colours of a standard control's text and background; false keeps the
    // system's colours.
    virtual bool ControlColors(HDC dc, LRESULT* brush);
    // Places aligned children and moves anchored ones after the client area
    // went from oldWidth x oldHeight to its current size.
    void LayOutChildren(int oldWidth, int oldHeight);
    // Scaling from the design (TForm::ScaleTo; dpi_scaling.cpp): KeepDesigns
    // keeps the design of this control and of every control inside it that
    // has none yet, at the ratio m / d of the design density to the present
    // one, before anything moves. ScaleFromDesign then gives every control
    // inside its design placement and content scaled by m / d, as they would
    // lie in a client area of this control's design size scaled alike, and
    // moves and aligns them for the client area this control has now. Since
    // nothing is scaled from an earlier scaling, no rounding builds up.
    void KeepDesigns(int m, int d);
    void ScaleFromDesign(int m, int d);
    // Keeps the control's design: its placement, client size and font
    // height times m / d.
    virtual void KeepDesign(int m, int d);
    // What a control draws with (its font), from the design scaled by m / d.
    virtual void ScaleContent(int m, int d);
    // The design's font height scaled by m / d.
    int ScaledFontHeight(int m, int d) const;
    // The controls inside this one that Tab moves to, in tab order: shown,
    // enabled windows with the tab-stop style, depth first.
    void AppendTabStops(std::vector<TWinControl*>& list) const;
    HBRUSH ColorBrush();
    HFONT FontHandle();
    LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND handle_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    TAlign align_ = alNone;
    unsigned anchors_ = akLeft | akTop;
    TWinControl* parent_;
    std::string caption_;
    TColor color_ = clBtnFace;
    TFont font_;
    TCursor cursor_ = crDefault;

private:
    void WindowGone();
    void OrderSiblingsByTab();
    std::vector<TWinControl*> ChildrenByTab() const;
    void AlignChildren();
    void AlignAll();

    WNDPROC defaultProc_ = nullptr;  // DefWindowProc, or the standard class's own
    std::vector<TWinControl*> children_;
    int clientWidth_ = 0, clientHeight_ = 0;
    // Kept when the control's form is first scaled (TForm::ScaleTo); every
    // later scaling starts from it.
    TDesign design_;
    int tabOrder_ = -1;
    HBRUSH brush_ = nullptr;
    HFONT fontHandle_ = nullptr;
};
