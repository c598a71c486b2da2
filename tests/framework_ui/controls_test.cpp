// The control kinds: combo box selection, check box, memo lines, click
// notifications, label colours, timer.
#include "framework/application.h"
#include "framework/component.h"
#include "framework/control.h"
#include "framework/controls.h"
#include "framework/form.h"
#include "framework/graphics.h"
#include "framework/strings.h"
#include "framework/system_error.h"
#include "framework/sysutils.h"
#include "framework/timer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

class ControlsTest : public ::testing::Test {
protected:
    // The form has the application as its owner and is deleted with it, just as the controls that
    // the tests make with new are deleted by the form. The tests therefore delete nothing, unless
    // the deletion itself is tested.
    ControlsTest() { form = new TForm(&app); }
    // Declared before the form pointer and built before the constructor's body runs, so the
    // application exists by the time the form is made.
    TApplication app;
    TForm* form;
};

// A window that Windows refuses says why beside the framework's message.
TEST_F(ControlsTest, AWindowThatCannotBeMadeRaisesWithTheSystemsReason)
{
    struct Unmakeable : TWinControl {
        Unmakeable(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent)
        {
            // No such window class is registered, so Windows refuses and CreateHandle raises from
            // within the constructor. The finished TWinControl base is then destroyed and the
            // memory from new is released by the language, so the form must not be left with a
            // dead child.
            CreateHandle("KestruneNoSuchClass", 0, 0);
        }
    };
    try {
        new Unmakeable(form, form);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "CreateWindowEx failed for KestruneNoSuchClass");
        // Windows says it cannot find the class; Wine, that the class does not exist.
        EXPECT_TRUE(e.Reason() == SystemErrorText(ERROR_CANNOT_FIND_WND_CLASS) ||
                    e.Reason() == SystemErrorText(ERROR_CLASS_DOES_NOT_EXIST))
            << e.Reason();
    }
}

TEST_F(ControlsTest, ComboBoxSelection)
{
    auto* combo = new TComboBox(form, form);
    combo->SetBounds(10, 10, 193, 21);
    combo->AddItem("desktop resolution");
    combo->AddItem("1024x768x32");
    combo->AddItem("800x600x16  60Hz");
    EXPECT_EQ(combo->ItemCount(), 3);
    EXPECT_EQ(combo->Item(2), "800x600x16  60Hz");
    // Three items have the indexes 0 to 2, so 3 is the first one that raises. Asking for an item
    // outside the list is an error, unlike selecting one below.
    EXPECT_THROW(combo->Item(3), Exception);
    EXPECT_THROW(combo->Item(-1), Exception);
    // Adding items must not change the height that SetBounds gave.
    EXPECT_EQ(combo->Height(), 21);

    struct Case {
        // The cases run in order on one combo box. The invalid 3 follows the valid 2, so -1 shows
        // that a bad index clears the selection instead of keeping the old one; 500 does the same
        // without raising.
        int set, expected;
    } cases[] = {{0, 0}, {2, 2}, {3, -1}, {1, 1}, {-1, -1}, {500, -1}};
    for (const Case& c : cases) {
        combo->SetItemIndex(c.set);
        EXPECT_EQ(combo->ItemIndex(), c.expected) << c.set;
    }

    // Typing into the edit field something that is not the selected item
    // leaves nothing selected; the list keeps its order (no sorting).
    combo->SetItemIndex(1);
    // Sets the text behind the framework's back, as typing would, so ItemIndex has to compare with
    // the present text and cannot rely on the index set last.
    SetWindowTextA(combo->Handle(), "1280x1024x32");
    EXPECT_EQ(combo->ItemIndex(), -1);
    combo->AddItem("640x480x32");
    EXPECT_EQ(combo->Item(3), "640x480x32");
}

TEST_F(ControlsTest, CheckBoxTicks)
{
    auto* box = new TCheckBox(form, form);
    EXPECT_FALSE(box->Checked());
    box->SetChecked(true);
    EXPECT_TRUE(box->Checked());
    box->SetChecked(false);
    EXPECT_FALSE(box->Checked());
}

// Reads the window's own text and not Lines(), to show what really reached the control. The buffer
// takes 255 characters and a terminating zero; longer text would be cut.
std::string MemoText(TMemo* memo)
{
    char text[256] = {};
    GetWindowTextA(memo->Handle(), text, sizeof text);
    return text;
}

TEST_F(ControlsTest, MemoLinesFollowTheText)
{
    auto* memo = new TMemo(form, form);
    // The same reference is used throughout, while the text is changed through the window. It must
    // therefore show the memo's present text and not a copy taken here.
    TStrings& lines = memo->Lines();
    struct Case {
        const char* text;
        // A line break ends a line and does not begin another: "one\r\n" is one line, "\r\n" is
        // one empty line, and "a\r\n\r\n" is "a" and an empty line.
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\n", {"one"}},
        {"\r\n", {""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
    };
    for (const Case& c : cases) {
        SetWindowTextA(memo->Handle(), c.text);
        // Fatal when it fails, because the loop below indexes the expected lines by the memo's
        // count.
        ASSERT_EQ(lines.Count(), int(c.lines.size())) << c.text;
        for (int i = 0; i < lines.Count(); ++i) EXPECT_EQ(lines[i], c.lines[size_t(i)]) << c.text;
        EXPECT_THROW(lines.Get(lines.Count()), Exception);
    }

    lines.Clear();
    EXPECT_EQ(lines.Add("first"), 0);
    EXPECT_EQ(lines.Add(""), 1);
    EXPECT_EQ(lines.Add("third"), 2);
    // Each added line is closed with its own line break, which is what keeps the empty second line
    // countable.
    EXPECT_EQ(MemoText(memo), "first\r\n\r\nthird\r\n");
    SetWindowTextA(memo->Handle(), "typed");
    // The typed text has no line break at its end, so Add must put one in first, or the result
    // would be "typedmore".
    lines.Add("more");
    EXPECT_EQ(MemoText(memo), "typed\r\nmore\r\n");

    // One empty line survives comma text both ways.
    lines.SetCommaText("\"\"");
    EXPECT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines.CommaText(), "\"\"");
    // A cleared memo has no lines and an empty comma text, whereas the single empty line above is
    // written as a pair of quotes. The two states must stay apart.
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_EQ(lines.CommaText(), "");
}

TEST_F(ControlsTest, ClicksReachOnClick)
{
    auto* button = new TButton(form, form);
    auto* label = new TLabel(form, form);
    std::vector<TObject*> clicked;
    button->OnClick = [&](TObject* s) { clicked.push_back(s); };
    label->OnClick = [&](TObject* s) { clicked.push_back(s); };
    // Windows sends such notifications to the parent with the control's handle in lParam, so the
    // form has to find the control by that handle and pass the click on.
    SendMessageA(form->Handle(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
                 reinterpret_cast<LPARAM>(button->Handle()));
    // STN_CLICKED has the same value as BN_CLICKED, so the code alone does not tell a label from a
    // button; the handle does.
    SendMessageA(form->Handle(), WM_COMMAND, MAKEWPARAM(0, STN_CLICKED),
                 reinterpret_cast<LPARAM>(label->Handle()));
    // Notifications from a window that is none of ours are left alone.
    HWND stranger =
        CreateWindowExA(0, "BUTTON", "", WS_CHILD, 0, 0, 1, 1, form->Handle(), nullptr, nullptr, nullptr);
    SendMessageA(form->Handle(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(stranger));
    EXPECT_EQ(clicked, (std::vector<TObject*>{button, label}));
}

TEST_F(ControlsTest, LabelPaintsInItsColoursAndFont)
{
    form->SetBorderStyle(bsNone);
    form->SetBounds(0, 0, 200, 100);
    auto* label = new TLabel(form, form);
    label->SetBounds(0, 60, 200, 40);
    // The bounds already match the alignment: 60 + 40 is the height of 100 of a form without a
    // border, so the label covers 200 by 40 pixels, the area searched below.
    label->SetAlign(alBottom);  // the link of the settings dialog
    label->SetColor(RGB(0, 200, 0));
    TFont font;
    font.Height = -13;
    font.Color = clNavy;
    font.Style = fsBold | fsUnderline;
    label->SetFont(font);
    label->SetAlignment(taCenter);
    label->SetCaption("www");
    EXPECT_TRUE(GetWindowLongPtrA(label->Handle(), GWL_STYLE) & SS_CENTER);
    form->Show();
    // No message loop runs in this test, so painting has to be forced before pixels can be read.
    UpdateWindow(form->Handle());
    UpdateWindow(label->Handle());
    HDC dc = GetDC(label->Handle());
    // A point near the lower left corner, well away from the short centred text.
    EXPECT_EQ(GetPixel(dc, 2, 38), RGB(0, 200, 0));  // background
    // One pixel of pure clNavy, which is RGB(0, 0, 128), is enough; the search stops there, as the
    // exact shapes of the letters depend on the system.
    bool navy = false;
    for (int x = 0; x < 200 && !navy; ++x)
        for (int y = 0; y < 40 && !navy; ++y) navy = GetPixel(dc, x, y) == RGB(0, 0, 128);
    EXPECT_TRUE(navy) << "no text pixels in the font colour";
    ReleaseDC(label->Handle(), dc);
    LOGFONTA lf{};
    // Asks the window which font it was given, so this checks what arrived at the control and not
    // the label's own record.
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(label->Handle(), WM_GETFONT, 0, 0)), sizeof lf, &lf);
    EXPECT_EQ(lf.lfHeight, -13);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_TRUE(lf.lfUnderline);
}

TEST_F(ControlsTest, AnUnalignedLabelTakesTheSizeOfItsText)
{
    auto* label = new TLabel(form, form);
    label->SetBounds(8, 27, 50, 13);
    // Setting the caption must replace the width of 50 by that of the text, while the position
    // stays at 8. Only rough limits are checked, because the exact size depends on the installed
    // font.
    label->SetCaption("Resolution");
    int width = label->Width();
    EXPECT_GT(width, 20);
    EXPECT_GT(label->Height(), 8);
    EXPECT_EQ(label->Left(), 8);
    label->SetCaption("Resolution and more");
    EXPECT_GT(label->Width(), width);
    TFont big;
    big.Height = -22;
    // A new font has to measure the text again, without the caption being set once more.
    label->SetFont(big);
    EXPECT_GT(label->Height(), 20);
}

TEST_F(ControlsTest, TimerFiresWhileEnabledOnly)
{
    auto* stop = new TTimer(form);
    EXPECT_TRUE(stop->Enabled());
    EXPECT_EQ(stop->Interval(), 1000u);
    stop->SetEnabled(false);
    // Changing the interval must not start a disabled timer. At 10 ms it would tick several times
    // while the other timer runs.
    stop->SetInterval(10);
    int stopTicks = 0;
    stop->OnTimer = [&](TObject*) { ++stopTicks; };

    auto* ticker = new TTimer(form);
    ticker->SetInterval(30);
    int ticks = 0;
    ticker->OnTimer = [&](TObject* s) {
        EXPECT_EQ(s, ticker);
        // The third tick ends the loop. The timer is disabled first, so that the count stays at
        // exactly 3.
        if (++ticks == 3) {
            ticker->SetEnabled(false);
            app.Terminate();
        }
    };
    auto start = std::chrono::steady_clock::now();
    app.Run();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(stopTicks, 0);
    // Three ticks of 30 ms should take about 90; the bound is lower because Windows timers are
    // coarse, but it still catches a timer that ignores its interval.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(60));

    // A timer deleted with a tick still queued is not called.
    auto* doomed = new TTimer(form);
    doomed->SetInterval(1);
    bool called = false;
    doomed->OnTimer = [&](TObject*) { called = true; };
    // Sleep handles no messages, so a tick falls due here without being delivered. The loop after
    // the deletion then dispatches whatever is still waiting, and none of it may reach the deleted
    // timer.
    Sleep(30);
    delete doomed;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    EXPECT_FALSE(called);
}

}  // namespace
