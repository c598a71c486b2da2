// Forms: ownership, styles, placement when shown, closing, destruction,
// layout of aligned and anchored children, scaling, cursors, input, and the
// keyboard of a form used as a dialog.
#include "framework/application.h"

#include "framework/canvas.h"
#include "framework/component.h"
#include "framework/control.h"
#include "framework/controls.h"
#include "framework/form.h"
#include "framework/graphics.h"
#include "framework/strings.h"
#include "framework/sysutils.h"

#include <gtest/gtest.h>

namespace {

// The application is a fixture member, so it is made before the test body runs and outlives the
// forms declared inside it. Forms made with new and given to it are left to it unless the test
// deletes them.
class FormTest : public ::testing::Test {
protected:
    TApplication app;
};

TEST_F(FormTest, IsOwnedByTheApplicationWindowAndHasItsOwnDC)
{
    TForm form(&app);
    const HWND applicationWindow = ApplicationLink()->OwnerWindow();
    // GW_OWNER reads the owner of a top-level window. An owner is not a parent: the form stays a
    // window of its own, outside the client area of the application's window.
    EXPECT_EQ(GetWindow(form.Handle(), GW_OWNER), applicationWindow);
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(IsWindowVisible(form.Handle()));
    // CS_OWNDC belongs to the window class, not to the single window, hence GetClassLongPtrA.
    EXPECT_TRUE(GetClassLongPtrA(form.Handle(), GCL_STYLE) & CS_OWNDC);
    EXPECT_EQ(TWinControl::FromHandle(form.Handle()), &form);
    // The application's window is a bare window with no control behind it, so the lookup must give
    // null rather than a wrong object.
    EXPECT_EQ(TWinControl::FromHandle(applicationWindow), nullptr);
}

TEST_F(FormTest, BorderAndFormStyles)
{
    struct Case {
        TBorderStyle border;
        TFormStyle formStyle;
        // Bits that must be present and bits that must be absent, for the normal and the extended
        // style.
        LONG_PTR styleSet, styleClear, exSet, exClear;
    } cases[] = {
        {bsToolWindow, fsStayOnTop, WS_CAPTION | WS_SYSMENU, WS_THICKFRAME | WS_POPUP,
         WS_EX_TOOLWINDOW | WS_EX_TOPMOST, 0},
        {bsNone, fsNormal, WS_POPUP, WS_CAPTION | WS_THICKFRAME, 0, WS_EX_TOOLWINDOW | WS_EX_TOPMOST},
        {bsSizeable, fsNormal, WS_CAPTION | WS_THICKFRAME, WS_POPUP, 0, WS_EX_TOOLWINDOW},
    };
    for (const Case& c : cases) {
        TForm form(&app);
        form.SetFormStyle(c.formStyle);
        form.SetBorderStyle(c.border);
        // The handle is asked for after both setters, so the styles are read from the window as it
        // stands once they have taken effect.
        LONG_PTR style = GetWindowLongPtrA(form.Handle(), GWL_STYLE);
        LONG_PTR ex = GetWindowLongPtrA(form.Handle(), GWL_EXSTYLE);
        // Comparing with the whole mask matters because WS_CAPTION is two bits, WS_BORDER and
        // WS_DLGFRAME; a test for non-zero would pass with only one of them.
        EXPECT_EQ(style & c.styleSet, c.styleSet) << c.border;
        EXPECT_EQ(style & c.styleClear, 0) << c.border;
        EXPECT_EQ(ex & c.exSet, c.exSet) << c.border;
        EXPECT_EQ(ex & c.exClear, 0) << c.border;
    }
}

TEST_F(FormTest, ClientSizeAndScreenCentreWhenShown)
{
    TForm form(&app);
    form.SetBorderStyle(bsToolWindow);
    form.SetClientSize(280, 352);
    EXPECT_EQ(form.ClientWidth(), 280);
    EXPECT_EQ(form.ClientHeight(), 352);
    EXPECT_GT(form.Height(), 352);  // the outer height includes the caption
    form.SetPosition(poScreenCenter);
    form.Show();
    RECT r;
    GetWindowRect(form.Handle(), &r);
    // Halving loses the odd pixel, hence the tolerance of 1. A form 381 high on a screen 1080 high
    // starts at 349 and ends at 730; 1079 / 2 gives 539, while the screen's centre is 540.
    EXPECT_NEAR((r.left + r.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((r.top + r.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
    // Show moved the window, so the form's own record of its place must agree with what the system
    // reports.
    EXPECT_EQ(form.Left(), r.left);
    EXPECT_EQ(form.Width(), r.right - r.left);
}

TEST_F(FormTest, DesignedPositionStaysWhereItWasPut)
{
    TForm form(&app);
    form.SetBounds(10, 20, 200, 100);
    // With poDesigned, Show must leave the bounds set above alone instead of centring the form or
    // letting the system choose a place.
    form.SetPosition(poDesigned);
    form.Show();
    RECT r;
    GetWindowRect(form.Handle(), &r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
}

TEST_F(FormTest, BorderlessMaximizedCoversTheScreen)
{
    TForm form(&app);
    form.SetBorderStyle(bsNone);
    // The state is set while the form is still hidden and has to take effect in Show. The expected
    // size is that of the whole screen, not of the work area that leaves out the taskbar.
    form.SetWindowState(wsMaximized);
    form.Show();
    RECT r;
    GetWindowRect(form.Handle(), &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(r.bottom, GetSystemMetrics(SM_CYSCREEN));
    // Without a border the client area is as wide as the window itself.
    EXPECT_EQ(form.ClientWidth(), GetSystemMetrics(SM_CXSCREEN));
}

TEST_F(FormTest, ParentWindowMakesAChildOfAForeignWindow)
{
    TForm host(&app);  // stands in for another program's preview window
    // Declared after the host, so it is destroyed first; destroying the host's window first would
    // take the child window with it.
    TForm form(&app);
    form.SetBorderStyle(bsNone);
    form.SetParentWindow(host.Handle());
    // GetParent also returns the owner of a popup window, so this check alone does not prove a
    // child; the WS_CHILD test below does.
    EXPECT_EQ(GetParent(form.Handle()), host.Handle());
    EXPECT_TRUE(GetWindowLongPtrA(form.Handle(), GWL_STYLE) & WS_CHILD);
}

TEST_F(FormTest, ClosingTheMainFormTerminatesClosingAnotherHidesIt)
{
    auto* main = new TForm(&app);
    // A form becomes the main form only through this call, not by being the first one made.
    app.SetMainForm(main);
    auto* other = new TForm(&app);
    main->Show();
    other->Show();

    other->Close();
    EXPECT_FALSE(other->Visible());
    EXPECT_FALSE(IsWindowVisible(other->Handle()));
    EXPECT_FALSE(app.Terminated());

    // The title bar's close button comes as WM_CLOSE; the window stays.
    SendMessageA(main->Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(app.Terminated());
    // The default handling of WM_CLOSE destroys the window. The form must answer the message
    // itself, so that its handle stays valid until the object is deleted.
    EXPECT_TRUE(IsWindow(main->Handle()));
    MSG msg;
    // Terminating posts WM_QUIT to the thread. PM_NOREMOVE only looks, and leaves the message in
    // the queue for the application to deal with.
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

TEST_F(FormTest, NoQuitMessageOutlivesItsApplication)
{
    {
        // A second application on the same thread, destroyed at the end of the block. WM_QUIT
        // belongs to the thread's queue, not to an object, so one left behind would end the
        // message loop of whichever test ran next.
        TApplication first;
        first.Terminate();
    }
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

TEST_F(FormTest, ADeletedMainFormIsNoLongerTheMainForm)
{
    auto* form = new TForm(&app);
    app.SetMainForm(form);
    // Deleting the form must clear the application's pointer to it. The application is destroyed
    // after this, when the form is already gone.
    delete form;
    EXPECT_EQ(app.MainForm(), nullptr);
}

TEST_F(FormTest, CloseBeforeTheFormIsMainOnlyHidesIt)
{
    // Closes itself inside its constructor, before the caller has had a chance to name it the main
    // form.
    struct Closing : TForm {
        explicit Closing(TComponent* owner) : TForm(owner)
        {
            Show();
            Close();
        }
    };
    auto* form = new Closing(&app);
    // Whether closing terminates is settled at the moment of Close. Becoming the main form
    // afterwards must not turn the earlier close into an exit.
    app.SetMainForm(form);
    EXPECT_FALSE(app.Terminated());
    EXPECT_FALSE(form->Visible());
}

TEST_F(FormTest, ResizeReportsTheNewClientSize)
{
    TForm form(&app);
    form.SetBorderStyle(bsNone);
    std::vector<std::pair<int, int>> sizes;
    // The handler asks the form for its size, so the client size must already be up to date when
    // OnResize fires.
    form.OnResize = [&](TObject*) { sizes.emplace_back(form.ClientWidth(), form.ClientHeight()); };
    form.SetBounds(0, 0, 300, 200);
    form.SetBounds(0, 0, 310, 220);
    ASSERT_FALSE(sizes.empty());
    // Only the last report is compared, since one SetBounds may raise more than one. Without a
    // border the client size equals the bounds, 310 x 220.
    EXPECT_EQ(sizes.back(), std::make_pair(310, 220));
}

// The settings dialog's arrangement on a tool window with a 280 x 352
// client area: a client-aligned panel holding a bottom-aligned label and a
// button anchored to the bottom.
struct DialogArrangement {
    // The first argument of a control is its owner and the second its parent: the form owns all
    // three, while the label and button lie in the panel. Bounds are given at the design size
    // before alignment and anchors, so the distances to keep are those of a panel 352 high: the
    // label ends at 336 + 16 = 352 and the button's top lies 352 - 304 = 48 above the bottom.
    explicit DialogArrangement(TForm& form)
    {
        form.SetBorderStyle(bsToolWindow);
        form.SetClientSize(280, 352);
        panel = new TPanel(&form, &form);
        panel->SetBounds(0, 0, 280, 352);
        panel->SetAlign(alClient);
        label = new TLabel(&form, panel);
        label->SetBounds(0, 336, 280, 16);
        label->SetAlign(alBottom);
        button = new TButton(&form, panel);
        button->SetBounds(200, 304, 75, 25);
        button->SetAnchors(akLeft | akBottom);
    }
    TPanel* panel;
    TLabel* label;
    TButton* button;
};

TEST_F(FormTest, AlignedAndBottomAnchoredChildrenFollowTheClientArea)
{
    TForm form(&app);
    const DialogArrangement dialog(form);
    TPanel* panel = dialog.panel;
    TLabel* label = dialog.label;
    TButton* button = dialog.button;

    // The panel loses 352 - 150 = 202 pixels of height. The label goes to 150 - 16 = 134 and the
    // button to 304 - 202 = 102, its left edge unmoved.
    form.SetClientSize(280, 150);
    EXPECT_EQ(panel->Width(), 280);
    EXPECT_EQ(panel->Height(), 150);
    EXPECT_EQ(label->Top(), 134);
    EXPECT_EQ(label->Width(), 280);
    EXPECT_EQ(button->Top(), 102);
    EXPECT_EQ(button->Left(), 200);
    RECT r;
    // Asks the system where the button's window really is, since Top could be right while the
    // window had not been moved.
    GetWindowRect(button->Handle(), &r);
    POINT p{r.left, r.top};
    ScreenToClient(panel->Handle(), &p);
    EXPECT_EQ(p.y, 102);

    // Growing again must give back exactly the design tops, 304 and 336, with no drift from the
    // earlier shrinking. Only the aligned label takes up the extra 20 pixels of width.
    form.SetClientSize(300, 352);  // back to the design height, wider
    EXPECT_EQ(button->Top(), 304);
    EXPECT_EQ(label->Top(), 336);
    EXPECT_EQ(label->Width(), 300);
}

TEST_F(FormTest, AnchorsMoveOrStretchOnParentResize)
{
    struct Case {
        // An anchor to the far side alone moves the control by the full growth, and anchors to
        // both sides stretch it: 30 + 50 = 80 wide, 40 + 100 = 140 high. With neither side
        // anchored it moves by half the growth: 10 + 25 = 35 and 20 + 50 = 70.
        unsigned anchors;
        RECT expected;  // left, top, width, height after the parent grew by 50 x 100
    } cases[] = {
        {akLeft | akTop, {10, 20, 30, 40}},
        {akLeft | akBottom, {10, 120, 30, 40}},
        {akRight | akTop, {60, 20, 30, 40}},
        {akLeft | akRight | akTop, {10, 20, 80, 40}},
        {akLeft | akTop | akBottom, {10, 20, 30, 140}},
        {akLeft | akTop | akRight | akBottom, {10, 20, 80, 140}},
        {0, {35, 70, 30, 40}},
    };
    TForm form(&app);
    form.SetBorderStyle(bsNone);
    for (const Case& c : cases) {
        auto* parent = new TPanel(&form, &form);
        parent->SetBounds(0, 0, 200, 200);
        auto* child = new TButton(&form, parent);
        child->SetBounds(10, 20, 30, 40);
        // Set while the parent is still 200 x 200, so the distances to its right and bottom edges
        // are taken from that size.
        child->SetAnchors(c.anchors);
        parent->SetBounds(0, 0, 250, 300);
        EXPECT_EQ(child->Left(), c.expected.left) << c.anchors;
        EXPECT_EQ(child->Top(), c.expected.top) << c.anchors;
        EXPECT_EQ(child->Width(), c.expected.right) << c.anchors;
        EXPECT_EQ(child->Height(), c.expected.bottom) << c.anchors;
        // The form owns both controls, so deleting the parent control leaves the child object
        // alive, to be deleted separately.
        delete parent;
        EXPECT_NO_THROW(delete child);  // a child outliving its parent lets go of it
    }
}

TEST_F(FormTest, CursorOverTheFormFollowsItsSetting)
{
    HCURSOR arrow = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    HCURSOR hand = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND));
    struct Case {
        TCursor cursor;
        // A null handle means that no cursor is shown at all, as crNone asks.
        HCURSOR overForm, overChild;
    } cases[] = {
        {crNone, nullptr, arrow},
        {crHandPoint, hand, arrow},
        {crDefault, arrow, arrow},
    };
    for (const Case& c : cases) {
        TForm form(&app);
        form.SetBounds(0, 0, 200, 200);
        auto* child = new TPanel(&form, &form);
        child->SetBounds(100, 100, 50, 50);
        form.SetCursor(c.cursor);
        form.Show();
        // The low word of WM_SETCURSOR's lParam is the hit-test code and the high word the mouse
        // message behind it. HTCLIENT matters, since the form's cursor applies to its client area.
        LPARAM hit = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);

        ::SetCursor(arrow);
        SendMessageA(form.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(form.Handle()), hit);
        EXPECT_EQ(GetCursor(), c.overForm) << c.cursor;

        ::SetCursor(nullptr);
        // The default handling of WM_SETCURSOR offers it to the parent window first. A form that
        // answered for its children would put its own hand or empty cursor over the panel. The
        // cursor was cleared beforehand, so the arrow can only come from this message.
        SendMessageA(child->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(child->Handle()), hit);
        EXPECT_EQ(GetCursor(), c.overChild) << c.cursor;
    }
}

TEST_F(FormTest, InputReachesTheFormsHandlers)
{
    TForm form(&app);
    // Input is noted as text in order of arrival, so a single comparison at the end covers
    // handlers, arguments and sequence.
    std::vector<std::string> seen;
    form.OnKeyDown = [&](TObject* s, WORD& key, TShiftState) {
        EXPECT_EQ(s, &form);
        seen.push_back("key " + std::to_string(key));
    };
    // The button is written as its number: 0 left, 1 right, 2 middle, 3 and 4 the two extra
    // buttons.
    form.OnMouseDown = [&](TObject*, TMouseButton b, TShiftState, int x, int y) {
        seen.push_back("down " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    form.OnMouseMove = [&](TObject*, TShiftState shift, int x, int y) {
        seen.push_back("move " + std::to_string(shift) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    SendMessageA(form.Handle(), WM_KEYDOWN, VK_SHIFT, 0);
    // Alt arrives as WM_SYSKEYDOWN rather than WM_KEYDOWN and must reach the same handler, here as
    // key 18.
    SendMessageA(form.Handle(), WM_SYSKEYDOWN, VK_MENU, 0);
    SendMessageA(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 2));
    SendMessageA(form.Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(3, 4));
    SendMessageA(form.Handle(), WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(5, 6));
    SendMessageA(form.Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(7, 8));
    // Windows asks a program that handles an extra button to return TRUE, unlike the other button
    // messages. The high word of wParam tells which of the two was pressed.
    EXPECT_EQ(
        SendMessageA(form.Handle(), WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON1, XBUTTON1), MAKELPARAM(9, 10)),
        TRUE);
    EXPECT_EQ(
        SendMessageA(form.Handle(), WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON2, XBUTTON2), MAKELPARAM(11, 12)),
        TRUE);
    EXPECT_EQ(seen, (std::vector<std::string>{"key 16", "key 18", "down 0 1,2", "down 1 3,4", "down 2 5,6",
                                              "move 1 7,8", "down 3 9,10", "down 4 11,12"}));
}

TEST_F(FormTest, FormColourPaintsTheBackground)
{
    TForm form(&app);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 64, 64);
    form.SetColor(RGB(200, 10, 30));
    form.Show();
    // Paints at once; no message loop runs here that would deliver the pending WM_PAINT before the
    // pixel is read.
    UpdateWindow(form.Handle());
    HDC dc = GetDC(form.Handle());
    EXPECT_EQ(GetPixel(dc, 32, 32), RGB(200, 10, 30));
    ReleaseDC(form.Handle(), dc);
    // A colour value holds blue, green and red from the high byte down: 30 is 1E, 10 is 0A and 200
    // is C8.
    EXPECT_EQ(form.Canvas()->Pixel(32, 32), 0x1E0AC8u);
}

// Scaled by 3 / 2: every placement, size and font follows, the bottom-
// anchored button and the bottom-aligned label included, each moved once.
TEST_F(FormTest, ScalingKeepsTheLayoutsProportions)
{
    TForm form(&app);
    const DialogArrangement dialog(form);
    TPanel* panel = dialog.panel;
    TLabel* label = dialog.label;
    TButton* button = dialog.button;
    auto* group = new TGroupBox(&form, panel);
    group->SetBounds(8, 8, 265, 89);
    auto* combo = new TComboBox(&form, group);
    combo->SetBounds(64, 24, 193, 21);

    // From 96 to 144 pixels per inch. The group lies in the panel and the combo box in the group,
    // so the scaling has to reach nested controls too.
    form.ScaleTo(144);

    EXPECT_EQ(form.PixelsPerInch(), 144);
    EXPECT_EQ(form.ClientWidth(), 420);
    EXPECT_EQ(form.ClientHeight(), 528);
    // Halves round up: 265 * 1.5 = 397.5 gives 398 and 75 * 1.5 = 112.5 gives 113. The button's
    // top is 304 * 1.5 = 456; were it also moved by the panel's growth of 176, it would end at
    // 632. A height of -1 is not checked.
    struct Case {
        const char* what;
        TWinControl* control;
        int left, top, width, height;
    } cases[] = {
        {"panel", panel, 0, 0, 420, 528},      {"group", group, 12, 12, 398, 134},
        {"combo", combo, 96, 36, 290, -1},     {"label", label, 0, 504, 420, 24},
        {"button", button, 300, 456, 113, 38},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.control->Left(), c.left) << c.what;
        EXPECT_EQ(c.control->Top(), c.top) << c.what;
        EXPECT_EQ(c.control->Width(), c.width) << c.what;
        // A combo box's field takes the height of its font.
        if (c.height >= 0) {
            EXPECT_EQ(c.control->Height(), c.height) << c.what;
        }
    }
    // A negative font height measures the characters without the internal leading, so the sign
    // must survive scaling.
    EXPECT_EQ(form.Font().Height, -17);
    EXPECT_EQ(button->Font().Height, -17);
    EXPECT_EQ(label->Font().Height, -17);
}

// Where a control lies and what it writes with.
struct Placement {
    int left, top, width, height, fontHeight;
    bool operator==(const Placement& o) const
    {
        return left == o.left && top == o.top && width == o.width && height == o.height &&
               fontHeight == o.fontHeight;
    }
};

// Lets a failed comparison print readable numbers instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Placement& p)
{
    return out << p.left << "," << p.top << " " << p.width << "x" << p.height << " font " << p.fontHeight;
}

Placement PlacementOf(TWinControl* control)
{
    return {control->Left(), control->Top(), control->Width(), control->Height(), control->Font().Height};
}

// Plays the system's part in a move between monitors. WM_DPICHANGED carries the density in both
// words of wParam and a pointer to the suggested window rectangle in lParam. SendMessage returns
// only once the message is handled, so the address of the parameter stays valid.
void ChangeDensity(TForm& form, int pixelsPerInch, RECT suggested)
{
    SendMessageA(form.Handle(), WM_DPICHANGED, MAKEWPARAM(pixelsPerInch, pixelsPerInch),
                 reinterpret_cast<LPARAM>(&suggested));
}

// Moved to monitors of other densities and back, a form is laid out for
// each from its design: at the end every placement and font is what it
// was. Scaled from one density to the next instead, the rounding of the
// longer trip would move several of them by a pixel. The form is made
// shorter once laid out, as the settings dialog is, so the bottom-anchored
// button sits above its design place.
TEST_F(FormTest, FollowsTheMonitorsDensityFromItsDesign)
{
    // The longer trip is the one that shows chained rounding: a height of 89 would go to 134 at
    // 144, then 112 at 120, then 90 at 96. Taken from the design it is 134, 111 and 89.
    const std::vector<int> trips[] = {{144}, {144, 120}};
    for (const std::vector<int>& trip : trips) {
        SCOPED_TRACE(::testing::PrintToString(trip));
        TForm form(&app);
        const DialogArrangement dialog(form);
        TFont linkFont = dialog.label->Font();
        // The label gets a font height of its own, which must be scaled from its own value and not
        // replaced by the form's.
        linkFont.Height = -13;
        dialog.label->SetFont(linkFont);
        auto* group = new TGroupBox(&form, dialog.panel);
        group->SetBounds(8, 8, 265, 89);
        auto* combo = new TComboBox(&form, group);
        combo->SetBounds(64, 24, 193, 21);
        auto* check = new TCheckBox(&form, group);
        check->SetBounds(8, 64, 97, 17);
        form.ScaleTo(96);  // opened on a monitor of the design density
        // The outer height of 200 leaves much less than the design's 352 for the client area, so
        // the current layout and the design differ from here on.
        form.SetBounds(40, 30, form.Width(), 200);
        const std::vector<TWinControl*> controls{&form, dialog.panel, dialog.label, dialog.button,
                                                 group, combo,        check};
        // Recorded after the form was shortened, since that is the state the trip must come back
        // to.
        std::vector<Placement> before;
        for (TWinControl* control : controls) before.push_back(PlacementOf(control));

        const RECT designed{40, 30, 40 + form.Width(), 30 + form.Height()};
        for (int pixelsPerInch : trip) {
            // The system suggests the rectangle scaled about its corner.
            const RECT suggested{designed.left, designed.top,
                                 designed.left + MulDiv(designed.right - designed.left, pixelsPerInch, 96),
                                 designed.top + MulDiv(designed.bottom - designed.top, pixelsPerInch, 96)};
            ChangeDensity(form, pixelsPerInch, suggested);
            EXPECT_EQ(form.PixelsPerInch(), pixelsPerInch);
            RECT outer;
            GetWindowRect(form.Handle(), &outer);
            // The form must take the suggested rectangle exactly, not one worked out from its own
            // scaled client size.
            EXPECT_TRUE(EqualRect(&outer, &suggested));
            EXPECT_EQ(group->Width(), MulDiv(265, pixelsPerInch, 96));
            // MulDiv rounds halves away from zero: at 144 the height -13 becomes -19.5 and so -20.
            EXPECT_EQ(dialog.label->Font().Height, MulDiv(-13, pixelsPerInch, 96));
            // The button keeps its scaled distance from the bottom edge.
            EXPECT_EQ(dialog.panel->Height() - dialog.button->Top(),
                      MulDiv(352, pixelsPerInch, 96) - MulDiv(304, pixelsPerInch, 96));
        }
        ChangeDensity(form, 96, designed);

        EXPECT_EQ(form.PixelsPerInch(), 96);
        for (size_t i = 0; i < controls.size(); ++i) EXPECT_EQ(PlacementOf(controls[i]), before[i]) << i;
    }
}

// A form that covers the screen goes on covering it at any density.
TEST_F(FormTest, ACoveringFormIgnoresTheSuggestedRectangle)
{
    TForm form(&app);
    form.SetBorderStyle(bsNone);
    form.SetWindowState(wsMaximized);
    form.Show();
    // The rectangle is deliberately much smaller than the screen. The new density must be taken
    // over although the rectangle is not.
    ChangeDensity(form, 144, RECT{10, 10, 300, 200});
    EXPECT_EQ(form.PixelsPerInch(), 144);
    EXPECT_EQ(form.Left(), 0);
    EXPECT_EQ(form.Top(), 0);
    EXPECT_EQ(form.Width(), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(form.Height(), GetSystemMetrics(SM_CYSCREEN));
}

// A form with the settings dialog's kinds of controls, shown and active.
class DialogKeysTest : public FormTest {
protected:
    // Tab orders count within a parent: the group, memo and button are 0, 1 and 2 in the panel,
    // the combo box and check box 0 and 1 in the group. Flattened, that gives combo, check, memo,
    // ok.
    void SetUp() override
    {
        form = new TForm(&app);  // not the main form: closing it hides it
        form->SetBounds(100, 100, 300, 300);
        auto* panel = new TPanel(form, form);
        panel->SetBounds(0, 0, 300, 300);
        panel->SetTabOrder(0);
        auto* group = new TGroupBox(form, panel);
        group->SetBounds(8, 8, 280, 90);
        group->SetTabOrder(0);
        combo = new TComboBox(form, group);
        combo->SetBounds(64, 24, 190, 21);
        combo->AddItem("one");
        combo->AddItem("two");
        combo->SetTabOrder(0);
        check = new TCheckBox(form, group);
        check->SetBounds(8, 60, 100, 17);
        check->SetTabOrder(1);
        new TLabel(form, panel);        // takes no focus
        ok = new TButton(form, panel);  // made before the memo, later in tab order
        ok->SetBounds(200, 250, 75, 25);
        ok->SetTabOrder(2);
        ok->OnClick = [this](TObject*) { ++clicks; };
        memo = new TMemo(form, panel);
        memo->SetBounds(8, 110, 280, 100);
        memo->SetTabOrder(1);
        form->Show();
        // Keyboard focus needs an active window, and GetFocus sees only windows of this thread.
        // Pumping then lets the messages of activation settle before a test starts.
        SetForegroundWindow(form->Handle());
        Pump();
    }
    // Runs before the fixture's application is destroyed, so the form goes while its owner is
    // still there.
    void TearDown() override { delete form; }

    // The application's loop handles what is pending, dialog keys included.
    void Pump() { app.ProcessMessages(); }

    // A key as the message loop gets it, with Shift held or not.
    void Press(WORD key, bool shift = false)
    {
        // A posted key message does not change the key state, so Shift has to be put into the
        // thread's keyboard table, where 0x80 marks a key as held. It must stay there until Pump
        // has handled the message, and is released afterwards so that it does not leak into the
        // next key.
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        // Posted, not sent: a sent message would go straight to the window procedure and miss the
        // loop, where the dialog keys are handled.
        PostMessageA(GetFocus(), WM_KEYDOWN, key, 0);
        Pump();
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    }

    // The control that has the focus, or holds the window that has it.
    TWinControl* Focused() const
    {
        // A window inside a control, such as a combo box's edit field, may have the focus without
        // being a control itself, so the search climbs the parents. Null means that no window of
        // this thread has the focus.
        for (HWND window = GetFocus(); window; window = GetParent(window))
            if (TWinControl* control = TWinControl::FromHandle(window)) return control;
        return nullptr;
    }

    TForm* form = nullptr;
    TComboBox* combo = nullptr;
    TCheckBox* check = nullptr;
    TMemo* memo = nullptr;
    TButton* ok = nullptr;
    int clicks = 0;
};

TEST_F(DialogKeysTest, TheFirstControlInTabOrderHasTheFocusWhenTheFormOpens)
{
    EXPECT_EQ(Focused(), combo);
}

TEST_F(DialogKeysTest, TabAndShiftTabMoveThroughTheControlsInTabOrder)
{
    // The combo box is listed again at the end to check that Tab wraps round from the last control
    // to the first.
    const std::vector<TWinControl*> order{combo, check, memo, ok, combo};
    for (size_t i = 1; i < order.size(); ++i) {
        Press(VK_TAB);
        EXPECT_EQ(Focused(), order[i]) << "Tab " << i;
    }
    // The decrement happens in the condition, so the first index used is 3: Shift+Tab from the
    // combo box wraps back to the button. The loop ends at 0, with the focus on the combo box
    // again.
    for (size_t i = order.size() - 1; i-- > 0;) {
        Press(VK_TAB, true);
        EXPECT_EQ(Focused(), order[i]) << "Shift+Tab to " << i;
    }
    EXPECT_EQ(memo->Lines().Count(), 0);  // Tab left the memo without typing into it

    check->Hide();
    Press(VK_TAB);
    EXPECT_EQ(Focused(), memo);  // a hidden control is passed over
}

TEST_F(DialogKeysTest, EnterClicksAFocusedButtonOnly)
{
    // The focus is still on the combo box, so Enter must not fall through to the button as it
    // would with a default button.
    Press(VK_RETURN);
    EXPECT_EQ(clicks, 0);
    ok->SetFocus();
    Press(VK_RETURN);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(form->Visible());
}

TEST_F(DialogKeysTest, EscClosesTheFormUnlessAListIsOpen)
{
    SendMessageA(combo->Handle(), CB_SHOWDROPDOWN, TRUE, 0);
    // Without an open list the next key would close the form and prove nothing about lists.
    ASSERT_TRUE(combo->DroppedDown());
    Press(VK_ESCAPE);
    EXPECT_TRUE(form->Visible());
    // Closes the list whatever the first Esc did to it, so the second Esc is certain to meet a
    // closed one.
    SendMessageA(combo->Handle(), CB_SHOWDROPDOWN, FALSE, 0);

    Press(VK_ESCAPE);
    EXPECT_FALSE(form->Visible());
    // Closing by Esc must not count as pressing the button.
    EXPECT_EQ(clicks, 0);
}

}  // namespace
