// Forms and controls: thin classes over Win32 windows, one per control kind.
// Each windowed control makes its window when it is constructed, as a child
// of its parent's window; placement values are in pixels relative to the
// parent's client area. Events are std::function slots; an Exception that
// escapes one is shown in the application's error box and the loop goes on.
#pragma once

#include "framework/canvas.h"
#include "framework/graphics.h"
#include "framework/strings.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TBitmap;
class TWinControl;

using TShiftState = unsigned;  // MK_* / modifier bits as the message gave them
enum TMouseButton { mbLeft, mbRight, mbMiddle, mbX1, mbX2 };

using TNotifyEvent = std::function<void(TObject* sender)>;
using TKeyEvent = std::function<void(TObject* sender, WORD& key, TShiftState shift)>;
using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;

enum TAlign { alNone, alClient, alBottom };
enum TAnchor : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
enum TAlignment { taLeftJustify, taCenter };
enum TCursor { crDefault = 0, crNone = -1, crHandPoint = -21 };

// A component owns the components made with it as owner and deletes them,
// last made first, when it is deleted.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent* Owner() const { return owner_; }

protected:
    // Called on each owned component just before its owner deletes it, while
    // the component is still whole (a form raises OnDestroy here).
    virtual void BeforeDestruction() {}
    // Deletes the owned components, last made first.
    void DestroyComponents();

private:
    TComponent* owner_;
    std::vector<TComponent*> owned_;
};

class TControl : public TComponent {
public:
    TControl(TComponent* owner, TWinControl* parent);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetBounds(int left, int top, int width, int height);
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    unsigned Anchors() const { return anchors_; }
    void SetAnchors(unsigned anchors);  // TAnchor bits; akLeft | akTop by default

    TNotifyEvent OnClick;

protected:
    virtual void BoundsChanged() {}
    virtual void VisibleChanged() {}
    // Draws a control that has no window of its own onto its parent.
    virtual void PaintOnParent(HDC) {}

    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    TAlign align_ = alNone;
    unsigned anchors_ = akLeft | akTop;
    TWinControl* parent_;

private:
    friend class TWinControl;
};

class TWinControl : public TControl {
public:
    TWinControl(TComponent* owner, TWinControl* parent);
    ~TWinControl() override;

    HWND Handle() const { return handle_; }
    int ClientWidth() const;
    int ClientHeight() const;
    RECT ClientRect() const;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFont& Font() { return font_; }
    void SetFont(const TFont& font);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    void SetTabOrder(int order);

    bool Focused() const;
    void SetFocus();

    // Scales the control and every control inside it by m / d: placements,
    // sizes and fonts, as a form designed at one pixel density is shown at
    // another. Placements are taken before anything moves, so anchors and
    // alignment move no control twice.
    void ScaleBy(int m, int d);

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
    void BoundsChanged() override;
    void VisibleChanged() override;
    // A notification (WM_COMMAND code) from the control's own window.
    virtual void Notify(WORD /*code*/) {}
    // Colours of a standard control's text and background; false keeps the
    // system's colours.
    virtual bool ControlColors(HDC dc, LRESULT* brush);
    // Places aligned children and moves anchored ones after the client area
    // went from oldWidth x oldHeight to its current size.
    void LayOutChildren(int oldWidth, int oldHeight);
    // The parts of ScaleBy beyond the placements: the control's own size
    // (a form scales its client area) and what it draws with (its font).
    virtual void ScaleOwnSize(int m, int d);
    virtual void ScaleContent(int m, int d);
    // The controls inside this one that Tab moves to, in tab order: shown,
    // enabled windows with the tab-stop style, depth first.
    void AppendTabStops(std::vector<TWinControl*>& list) const;
    HBRUSH ColorBrush();
    HFONT FontHandle();
    LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND handle_ = nullptr;
    std::string caption_;
    TColor color_ = clBtnFace;
    TFont font_;
    TCursor cursor_ = crDefault;

private:
    friend class TControl;
    void WindowGone();
    void OrderSiblingsByTab();
    std::vector<TWinControl*> ChildrenByTab() const;
    void AlignChildren();
    void AlignAll();

    WNDPROC defaultProc_ = nullptr;  // DefWindowProc, or the standard class's own
    std::vector<TControl*> children_;
    int clientWidth_ = 0, clientHeight_ = 0;
    int tabOrder_ = -1;
    HBRUSH brush_ = nullptr;
    HFONT fontHandle_ = nullptr;
};

enum TBorderStyle { bsSizeable, bsNone, bsToolWindow };
enum TFormStyle { fsNormal, fsStayOnTop };
enum TPosition { poDesigned, poScreenCenter };
enum TWindowState { wsNormal, wsMaximized };

// A top-level window, owned by the application's window. Its window class
// has its own device context (CS_OWNDC), which an OpenGL view relies on.
// Closing the application's main form ends the message loop; closing any
// other form hides it.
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

class TPanel : public TWinControl {
public:
    TPanel(TComponent* owner, TWinControl* parent);
};

class TGroupBox : public TWinControl {
public:
    TGroupBox(TComponent* owner, TWinControl* parent);
};

class TLabel : public TWinControl {
public:
    TLabel(TComponent* owner, TWinControl* parent);
    void SetAlignment(TAlignment alignment);

    // A label that is not aligned takes the size of its text in its font
    // whenever either changes.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void Notify(WORD code) override;

private:
    void FitText();
};

// A drop-down list with an edit field.
class TComboBox : public TWinControl {
public:
    TComboBox(TComponent* owner, TWinControl* parent);
    void AddItem(const std::string& text);
    int ItemCount() const;
    std::string Item(int index) const;
    int ItemIndex() const;               // -1: nothing selected
    void SetItemIndex(int index);        // an index outside the list selects nothing
    void SetItemHeight(int height);
    bool DroppedDown() const;  // the list is open

protected:
    void BoundsChanged() override;
    void ScaleContent(int m, int d) override;
    bool ControlColors(HDC, LRESULT*) override { return false; }

private:
    int itemHeight_ = 13;
};

class TCheckBox : public TWinControl {
public:
    TCheckBox(TComponent* owner, TWinControl* parent);
    bool Checked() const;
    void SetChecked(bool checked);
};

// A multi-line edit whose lines are a TStrings.
class TMemo : public TWinControl {
public:
    TMemo(TComponent* owner, TWinControl* parent);
    ~TMemo() override;
    TStrings& Lines();

protected:
    bool ControlColors(HDC, LRESULT*) override { return false; }

private:
    std::unique_ptr<TStrings> lines_;
};

class TButton : public TWinControl {
public:
    TButton(TComponent* owner, TWinControl* parent);
    void Click();  // as a click of the mouse

protected:
    void Notify(WORD code) override;
    bool ControlColors(HDC, LRESULT*) override { return false; }
};

// Holds a picture; draws nothing unless shown.
class TImage : public TControl {
public:
    TImage(TComponent* owner, TWinControl* parent);
    ~TImage() override;
    TBitmap& Picture() { return *picture_; }
    TCanvas* Canvas();  // the picture's canvas
    void SetAutoSize(bool autoSize);  // takes the picture's size: set the picture first

protected:
    void PaintOnParent(HDC dc) override;
    void VisibleChanged() override;

private:
    std::unique_ptr<TBitmap> picture_;
    bool autoSize_ = false;
};

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned milliseconds);

    TNotifyEvent OnTimer;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Restart();
    bool enabled_ = true;
    unsigned interval_ = 1000;
    UINT_PTR id_ = 0;
    HWND window_ = nullptr;  // a message-only window that receives WM_TIMER
};
