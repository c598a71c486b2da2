// TWinControl: placement, visibility, alignment and anchors, and the one
// window procedure through which every framework window's messages reach
// its control object.
#include "framework/control.h"

#include "framework/application_link.h"
#include "framework/canvas.h"
#include "framework/event_guard.h"
#include "framework/system_error.h"

#include <algorithm>

// The owner deletes the control, while the parent only places it and holds its window. No window
// is made here; that waits for CreateHandle.
TWinControl::TWinControl(TComponent* owner, TWinControl* parent) : TComponent(owner), parent_(parent)
{
    if (parent_) parent_->children_.push_back(this);
}

TWinControl::~TWinControl()
{
    // The parent does not own its children, so they may outlive it. Clearing their link keeps
    // their destructors and SetAlign from reaching into a deleted parent.
    for (TWinControl* child : children_) child->parent_ = nullptr;
    children_.clear();
    if (handle_) {
        HWND window = handle_;
        // The window is detached before it is destroyed, so the messages that DestroyWindow sends
        // no longer reach this partly destroyed object.
        WindowGone();
        DestroyWindow(window);
    }
    if (brush_) DeleteObject(brush_);
    if (fontHandle_) DeleteObject(fontHandle_);
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    // Stopping at equal bounds saves a MoveWindow call, and with it another round of size messages
    // and child layout.
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    BoundsChanged();
}

void TWinControl::SetVisible(bool visible)
{
    if (visible == visible_) return;
    visible_ = visible;
    VisibleChanged();
}

void TWinControl::SetAlign(TAlign align)
{
    align_ = align;
    if (parent_) parent_->AlignChildren();
}

void TWinControl::SetAnchors(unsigned anchors)
{
    anchors_ = anchors;
}

void TWinControl::CreateHandle(const char* className, DWORD style, DWORD exStyle)
{
    HWND parentWindow = nullptr;
    if (parent_) {
        parentWindow = parent_->Handle();
        style |= WS_CHILD;
    } else if (TApplicationLink* link = ApplicationLink()) {
        parentWindow = link->OwnerWindow();  // the owner of a top-level window
    }
    if (visible_) style |= WS_VISIBLE;

    // Framework classes pick the control up in WM_NCCREATE from the creation
    // parameter; standard classes are subclassed once they exist.
    HWND window = CreateWindowExA(exStyle, className, caption_.c_str(), style, left_, top_, width_, height_,
                                  parentWindow, nullptr, GetModuleHandleA(nullptr), this);
    if (!window) {
        // The error code is read before Format runs, since any system call made there could
        // overwrite it.
        const DWORD error = GetLastError();
        throw SystemError(Format("CreateWindowEx failed for %s", className), error);
    }
    // A framework class has already set handle_ during WM_NCCREATE, so only a standard class gets
    // here with it null. The object pointer is stored before the procedure is swapped, because
    // WindowProc finds the control through it.
    if (!handle_) {
        handle_ = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        defaultProc_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TWinControl::WindowProc)));
    }
    // A subclassed window had its first WM_SIZE before WindowProc was in place, so the client size
    // is read here. Later resizes measure their change from it.
    RECT client;
    GetClientRect(handle_, &client);
    clientWidth_ = client.right;
    clientHeight_ = client.bottom;
    SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), FALSE);
}

TWinControl* TWinControl::FromHandle(HWND window)
{
    // User data is taken for a control pointer only when the window runs our procedure; another
    // window may keep anything there. The result is also null for a framework window whose control
    // has let go of it.
    if (!window ||
        GetWindowLongPtrA(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&TWinControl::WindowProc))
        return nullptr;
    return reinterpret_cast<TWinControl*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LRESULT CALLBACK TWinControl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        auto* control = static_cast<TWinControl*>(create->lpCreateParams);
        if (control) {
            control->handle_ = window;
            control->defaultProc_ = DefWindowProcA;
            SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
        }
    }
    auto* control = reinterpret_cast<TWinControl*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Messages that arrive before WM_NCCREATE, or after WindowGone has cleared the user data, have
    // no control and get the default treatment.
    if (!control || control->handle_ != window) return DefWindowProcA(window, message, wParam, lParam);

    if (message == WM_NCDESTROY) {
        // DefaultHandler cannot pass this last message on, because WindowGone sets handle_ to
        // null. The control object itself stays alive and merely has no window.
        WNDPROC previous = control->defaultProc_;
        control->WindowGone();
        return CallWindowProcA(previous, window, message, wParam, lParam);
    }

    LRESULT result = 0;
    try {
        if (control->HandleMessage(message, wParam, lParam, &result)) return result;
    } catch (const std::exception& e) {
        // A C++ exception must not unwind through the system code that called this procedure, so
        // it is reported here and the message counts as answered with 0.
        ReportEventException(ExceptionFrom(e));
        return 0;
    }
    return control->DefaultHandler(message, wParam, lParam);
}

LRESULT TWinControl::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcA(defaultProc_ ? defaultProc_ : DefWindowProcA, handle_, message, wParam, lParam);
}

// The window is going or gone: forget it, and give a subclassed window its
// own procedure back.
void TWinControl::WindowGone()
{
    // The destructor and WM_NCDESTROY both lead here, so a second call must do nothing.
    if (!handle_) return;
    SetWindowLongPtrA(handle_, GWLP_USERDATA, 0);
    if (defaultProc_ && defaultProc_ != DefWindowProcA)
        SetWindowLongPtrA(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(defaultProc_));
    handle_ = nullptr;
}

bool TWinControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case WM_COMMAND:
        // Standard controls send their notifications to the parent window, with their own handle
        // in lParam and the code in the high word of wParam. Menu commands carry no handle, so
        // they find no child and go to the default procedure.
        if (TWinControl* child = FromHandle(reinterpret_cast<HWND>(lParam))) {
            child->Notify(HIWORD(wParam));
            *result = 0;
            return true;
        }
        return false;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
        // The colour request also comes to the parent, but the child answers it with its own font
        // and background colours.
        if (TWinControl* child = FromHandle(reinterpret_cast<HWND>(lParam)))
            return child->ControlColors(reinterpret_cast<HDC>(wParam), result);
        return false;
    case WM_SETCURSOR:
        // Only for the window under the pointer itself; its children ask
        // their parents first and must not get this control's cursor.
        if (cursor_ != crDefault && reinterpret_cast<HWND>(wParam) == handle_ && LOWORD(lParam) == HTCLIENT) {
            ::SetCursor(cursor_ == crNone ? nullptr
                                          : LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)));
            *result = TRUE;
            return true;
        }
        return false;
    case WM_SIZE: {
        // A minimized window reports an empty client area. Laying out for it would shrink or shift
        // the anchored children by the whole former size.
        if (wParam == SIZE_MINIMIZED) return false;
        // The old client size is saved before it is overwritten, because anchoring works from the
        // difference between the two.
        int oldWidth = clientWidth_, oldHeight = clientHeight_;
        clientWidth_ = LOWORD(lParam);
        clientHeight_ = HIWORD(lParam);
        RECT outer;
        GetWindowRect(handle_, &outer);
        // The message carries the client size, while width_ and height_ hold the outer size,
        // borders included, as MoveWindow expects.
        width_ = outer.right - outer.left;
        height_ = outer.bottom - outer.top;
        LayOutChildren(oldWidth, oldHeight);
        FireEvent(OnResize, this);
        // False lets the default procedure see the message too; a subclassed standard control
        // needs it for its own layout.
        return false;
    }
    case WM_MOVE: {
        RECT outer;
        GetWindowRect(handle_, &outer);
        POINT topLeft{outer.left, outer.top};
        // A child's position is kept relative to its parent's client area, a top-level window's in
        // screen coordinates. With the parent's client origin at (100, 80), a child at screen
        // (110, 100) gets left 10 and top 20.
        if (GetWindowLongPtrA(handle_, GWL_STYLE) & WS_CHILD) ScreenToClient(GetParent(handle_), &topLeft);
        left_ = topLeft.x;
        top_ = topLeft.y;
        return false;
    }
    case WM_ERASEBKGND:
        if (defaultProc_ != DefWindowProcA) return false;  // standard controls paint themselves
        {
            RECT client;
            GetClientRect(handle_, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, ColorBrush());
        }
        *result = 1;
        return true;
    default: return false;
    }
}

bool TWinControl::ControlColors(HDC dc, LRESULT* brush)
{
    // The text background gets the same colour as the brush, so no differing box shows behind the
    // letters. The brush remains the control's property and is deleted by SetColor or the
    // destructor.
    SetTextColor(dc, ColorToRGB(font_.Color));
    SetBkColor(dc, ColorToRGB(color_));
    *brush = reinterpret_cast<LRESULT>(ColorBrush());
    return true;
}

void TWinControl::LayOutChildren(int oldWidth, int oldHeight)
{
    // For a client area widened from 400 to 500, dx is 100: a child anchored left and right grows
    // by 100, one anchored only right moves by 100, one anchored to neither moves by 50, and one
    // anchored only left stays. Heights follow the same pattern.
    int dx = clientWidth_ - oldWidth, dy = clientHeight_ - oldHeight;
    if (dx || dy) {
        for (TWinControl* child : children_) {
            // Aligned children ignore their anchors; AlignChildren places them below.
            if (child->align_ != alNone) continue;
            int left = child->left_, top = child->top_;
            int width = child->width_, height = child->height_;
            unsigned a = child->anchors_;
            if ((a & akLeft) && (a & akRight))
                width += dx;
            else if (a & akRight)
                left += dx;
            else if (!(a & akLeft))
                left += dx / 2;
            if ((a & akTop) && (a & akBottom))
                height += dy;
            else if (a & akBottom)
                top += dy;
            else if (!(a & akTop))
                top += dy / 2;
            child->SetBounds(left, top, width, height);
        }
    }
    AlignChildren();
}

// Bottom-aligned children stack up from the bottom edge in the order they
// were made; a client-aligned child takes what is left.
void TWinControl::AlignChildren()
{
    if (!handle_) return;
    // In a client area of 300 x 200, bottom children 20 and 30 high get tops 180 and 150, and a
    // client child fills the 150 rows above. The bottom pass must therefore finish before the
    // client pass.
    RECT space{0, 0, clientWidth_, clientHeight_};
    for (TWinControl* child : children_) {
        if (child->align_ != alBottom) continue;
        int height = child->height_;
        child->SetBounds(space.left, space.bottom - height, space.right - space.left, height);
        space.bottom -= height;
    }
    for (TWinControl* child : children_) {
        if (child->align_ != alClient) continue;
        // When the bottom children need more than the full height, the remaining space is negative
        // and the client child gets height 0.
        child->SetBounds(space.left, space.top, space.right - space.left,
                         std::max<int>(0, space.bottom - space.top));
    }
}

void TWinControl::BoundsChanged()
{
    // Without a window the new bounds just wait in the fields, where CreateHandle reads them. With
    // one, MoveWindow sends WM_SIZE and WM_MOVE, which write the actual bounds back.
    if (handle_) MoveWindow(handle_, left_, top_, width_, height_, TRUE);
}

void TWinControl::VisibleChanged()
{
    if (handle_) ShowWindow(handle_, visible_ ? SW_SHOW : SW_HIDE);
}

int TWinControl::ClientWidth() const
{
    return ClientRect().right;
}

int TWinControl::ClientHeight() const
{
    return ClientRect().bottom;
}

RECT TWinControl::ClientRect() const
{
    // The size is asked of the window itself and is 0 x 0 while there is none. A client rectangle
    // starts at (0, 0), so right and bottom are its width and height.
    RECT rect{0, 0, 0, 0};
    if (handle_) GetClientRect(handle_, &rect);
    return rect;
}

void TWinControl::SetCaption(const std::string& caption)
{
    caption_ = caption;
    if (handle_) SetWindowTextA(handle_, caption_.c_str());
}

void TWinControl::SetColor(TColor color)
{
    color_ = color;
    // The brush of the old colour is dropped and ColorBrush makes the new one on demand. The
    // invalidation below asks for erasing as well, so the background is repainted with it.
    if (brush_) {
        DeleteObject(brush_);
        brush_ = nullptr;
    }
    if (handle_) InvalidateRect(handle_, nullptr, TRUE);
}

HBRUSH TWinControl::ColorBrush()
{
    if (!brush_) brush_ = CreateSolidBrush(ColorToRGB(color_));
    return brush_;
}

void TWinControl::SetFont(const TFont& font)
{
    font_ = font;
    // The window uses its font by handle and takes no copy, so the old font is deleted only after
    // WM_SETFONT has handed over the new one.
    HFONT old = fontHandle_;
    fontHandle_ = nullptr;
    if (handle_) SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), TRUE);
    if (old) DeleteObject(old);
}

HFONT TWinControl::FontHandle()
{
    if (!fontHandle_) {
        fontHandle_ = CreateFontA(font_.Height, 0, 0, 0, (font_.Style & fsBold) ? FW_BOLD : FW_NORMAL, FALSE,
                                  (font_.Style & fsUnderline) != 0, FALSE, DEFAULT_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  DEFAULT_PITCH | FF_DONTCARE, font_.Name.c_str());
    }
    return fontHandle_;
}

void TWinControl::SetCursor(TCursor cursor)
{
    // Nothing changes on screen yet; the next WM_SETCURSOR applies it.
    cursor_ = cursor;
}

// Tab order is the windows' z-order among their siblings: the lowest tab
// order first.
void TWinControl::SetTabOrder(int order)
{
    tabOrder_ = order;
    if (parent_) parent_->OrderSiblingsByTab();
}

void TWinControl::OrderSiblingsByTab()
{
    // The first control goes to the top and each later one directly behind its predecessor, so tab
    // orders 2, 0, 1 end up in z-order 0, 1, 2.
    HWND after = HWND_TOP;
    for (TWinControl* control : ChildrenByTab()) {
        SetWindowPos(control->handle_, after, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        after = control->handle_;
    }
}

// The windowed children that have a tab order, lowest first.
std::vector<TWinControl*> TWinControl::ChildrenByTab() const
{
    std::vector<TWinControl*> ordered;
    // A negative tab order keeps a child out of the ordering, and out of AppendTabStops together
    // with everything inside it.
    for (TWinControl* child : children_)
        if (child->handle_ && child->tabOrder_ >= 0) ordered.push_back(child);
    // The stable sort leaves children with equal tab orders in the order they were made.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](TWinControl* a, TWinControl* b) { return a->tabOrder_ < b->tabOrder_; });
    return ordered;
}

void TWinControl::AppendTabStops(std::vector<TWinControl*>& list) const
{
    for (TWinControl* child : ChildrenByTab()) {
        // Skipping a hidden or disabled child skips its descendants too, since they cannot take
        // the focus either.
        if (!IsWindowVisible(child->handle_) || !IsWindowEnabled(child->handle_)) continue;
        // A container need not be a tab stop itself for its children to be listed. They follow it
        // directly, before its next sibling.
        if (GetWindowLongPtrA(child->handle_, GWL_STYLE) & WS_TABSTOP) list.push_back(child);
        child->AppendTabStops(list);
    }
}

void TWinControl::SetFocus()
{
    if (handle_) ::SetFocus(handle_);
}
