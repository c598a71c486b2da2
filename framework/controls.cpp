// The small control kinds: panel, group box, label, combo box, check box,
// memo and button. All but the panel are Windows' standard controls.
#include "framework/controls.h"

#include "framework/event_guard.h"
#include "framework/strings.h"
#include "framework/sysutils.h"
#include "framework/window_class.h"

#include <vector>

// ---- TPanel: a plain framework window painted in its colour (no bevels) ----

TPanel::TPanel(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent)
{
    RegisterWindowClass("KestrunePanel", &TWinControl::WindowProc, 0, nullptr);
    CreateHandle("KestrunePanel", WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT);
}

// ---- TGroupBox ----

TGroupBox::TGroupBox(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent)
{
    CreateHandle("BUTTON", BS_GROUPBOX | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT);
}

// ---- TLabel: a static text that reports clicks ----

TLabel::TLabel(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent)
{
    CreateHandle("STATIC", SS_LEFT | SS_NOTIFY, 0);
}

void TLabel::SetAlignment(TAlignment alignment)
{
    LONG_PTR style = GetWindowLongPtrA(handle_, GWL_STYLE) & ~LONG_PTR(SS_TYPEMASK);
    style |= alignment == taCenter ? SS_CENTER : SS_LEFT;
    SetWindowLongPtrA(handle_, GWL_STYLE, style);
    InvalidateRect(handle_, nullptr, TRUE);
}

bool TLabel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_SETTEXT || message == WM_SETFONT) {
        *result = DefaultHandler(message, wParam, lParam);
        FitText();
        return true;
    }
    return TWinControl::HandleMessage(message, wParam, lParam, result);
}

void TLabel::FitText()
{
    if (align_ != alNone || !handle_) return;
    HDC dc = GetDC(handle_);
    HGDIOBJ old = SelectObject(dc, FontHandle());
    SIZE extent{0, 0};
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    GetTextExtentPoint32A(dc, caption_.c_str(), int(caption_.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(handle_, dc);
    SetBounds(left_, top_, extent.cx, metrics.tmHeight);
}

void TLabel::Notify(WORD code)
{
    if (code == STN_CLICKED) FireEvent(OnClick, this);
}

// ---- TComboBox ----

// The list drops below the edit field; Windows takes the window's height as
// field and list together, so the window is made taller than the control.
constexpr int kDropDownRows = 8;

TComboBox::TComboBox(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent)
{
    CreateHandle("COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE);
}

void TComboBox::BoundsChanged()
{
    if (handle_) MoveWindow(handle_, left_, top_, width_, height_ + kDropDownRows * itemHeight_ + 2, TRUE);
}

void TComboBox::AddItem(const std::string& text)
{
    SendMessageA(handle_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

int TComboBox::ItemCount() const
{
    LRESULT count = SendMessageA(handle_, CB_GETCOUNT, 0, 0);
    return count == CB_ERR ? 0 : int(count);
}

std::string TComboBox::Item(int index) const
{
    LRESULT length = SendMessageA(handle_, CB_GETLBTEXTLEN, WPARAM(index), 0);
    if (index < 0 || length == CB_ERR) throw Exception(Format("List index out of bounds (%d)", index));
    std::vector<char> text(size_t(length) + 1, '\0');
    SendMessageA(handle_, CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data()));
    return std::string(text.data());
}

// The selection is the item the edit field shows: text typed into the field
// that differs from the selected item leaves nothing selected.
int TComboBox::ItemIndex() const
{
    LRESULT index = SendMessageA(handle_, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR) return -1;
    int length = GetWindowTextLengthA(handle_);
    std::vector<char> text(size_t(length) + 1, '\0');
    GetWindowTextA(handle_, text.data(), length + 1);
    return Item(int(index)) == text.data() ? int(index) : -1;
}

void TComboBox::SetItemIndex(int index)
{
    if (index < 0 || index >= ItemCount()) index = -1;
    SendMessageA(handle_, CB_SETCURSEL, WPARAM(index), 0);
}

bool TComboBox::DroppedDown() const
{
    return SendMessageA(handle_, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

void TComboBox::SetItemHeight(int height)
{
    itemHeight_ = height;
    SendMessageA(handle_, CB_SETITEMHEIGHT, 0, height);
    BoundsChanged();
}

// ---- TCheckBox ----

TCheckBox::TCheckBox(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent)
{
    CreateHandle("BUTTON", BS_AUTOCHECKBOX | BS_MULTILINE | WS_TABSTOP, 0);
}

bool TCheckBox::Checked() const
{
    return SendMessageA(handle_, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckBox::SetChecked(bool checked)
{
    SendMessageA(handle_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// ---- TMemo ----

namespace {

// The memo's lines, read from and written to its window text. Lines end
// with CR LF; an empty last line (text that ends with a line break, or no
// text at all) is not counted. Each call reads or writes the text once, so
// that a whole list goes in or comes out at the cost of its text.
class TMemoStrings : public TStrings {
public:
    explicit TMemoStrings(TMemo& memo) : memo_(memo) {}

    int Count() const override { return int(LinesOf(Text()).size()); }

    std::string Get(int index) const override
    {
        std::vector<std::string> lines = LinesOf(Text());
        if (index < 0 || index >= int(lines.size()))
            throw Exception(Format("List index out of bounds (%d)", index));
        return lines[size_t(index)];
    }

    int Add(const std::string& item) override
    {
        std::string text = Text();
        int index = int(LinesOf(text).size());
        if (!text.empty() && text.compare(text.size() - std::min<size_t>(2, text.size()), 2, "\r\n") != 0)
            text += "\r\n";
        text += item + "\r\n";
        SetText(text);
        return index;
    }

    void Clear() override { SetText(""); }

    std::vector<std::string> Items() const override { return LinesOf(Text()); }

    // The text that Add would make of the items one by one.
    void SetItems(std::vector<std::string> items) override
    {
        std::string text;
        for (const std::string& item : items) text.append(item).append("\r\n");
        SetText(text);
    }

private:
    std::string Text() const
    {
        int length = GetWindowTextLengthA(memo_.Handle());
        std::vector<char> text(size_t(length) + 1, '\0');
        GetWindowTextA(memo_.Handle(), text.data(), length + 1);
        return std::string(text.data());
    }

    void SetText(const std::string& text) { SetWindowTextA(memo_.Handle(), text.c_str()); }

    static std::vector<std::string> LinesOf(const std::string& text)
    {
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                lines.push_back(text.substr(start));
                break;
            }
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

    TMemo& memo_;
};

}  // namespace

TMemo::TMemo(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent)
{
    CreateHandle("EDIT", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP,
                 WS_EX_CLIENTEDGE);
    // An edit takes no more than 32,767 typed characters unless told
    // otherwise, however long a text the program gave it: 0 lifts the
    // limit to the most a multi-line edit holds.
    SendMessageA(handle_, EM_SETLIMITTEXT, 0, 0);
    lines_ = std::make_unique<TMemoStrings>(*this);
}

TMemo::~TMemo() = default;

TStrings& TMemo::Lines()
{
    return *lines_;
}

// ---- TButton ----

TButton::TButton(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent)
{
    CreateHandle("BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0);
}

void TButton::Click()
{
    FireEvent(OnClick, this);
}

void TButton::Notify(WORD code)
{
    if (code == BN_CLICKED) FireEvent(OnClick, this);
}
