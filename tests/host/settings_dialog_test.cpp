// The settings dialog's design and its run: the layout as designed at 96
// pixels per inch, a failure while its controls are made, and the settings
// run's one idle call.
#include "framework/application.h"
#include "framework/controls.h"
#include "framework/form.h"
#include "framework/graphics.h"
#include "host/settings.h"
#include "host/settings_dialog.h"
#include "host/settings_run.h"
#include "tests/support/allocation_fault.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>

namespace {

class SettingsDialogDesign : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = new TForm(&app);
        app.SetMainForm(main);
    }

    SystemCalls system = RealSystemCalls();
    TApplication app;
    TForm* main = nullptr;
};

TEST_F(SettingsDialogDesign, DesignLayout)
{
    SettingsDialog dialog(&app, Settings{}, system);
    EXPECT_EQ(dialog.ClientWidth(), 280);
    EXPECT_EQ(dialog.ClientHeight(), 416);
    EXPECT_EQ(dialog.Caption(), "Settings");
    EXPECT_EQ(dialog.Color(), clBlack);
    EXPECT_FALSE(dialog.contents->Visible());
    EXPECT_EQ(dialog.contents->Width(), 280);
    EXPECT_EQ(dialog.webLink->Top(), 400);
    EXPECT_EQ(dialog.okButton->Top(), 368);
    // Tab order: the hardware group, the privacy group, the custom strings, OK.
    HWND first = GetWindow(dialog.contents->Handle(), GW_CHILD);
    EXPECT_EQ(first, dialog.hardwareGroup->Handle());
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), dialog.privacyGroup->Handle());
    EXPECT_EQ(GetWindow(dialog.privacyGroup->Handle(), GW_HWNDNEXT), dialog.customizeGroup->Handle());
    EXPECT_EQ(GetWindow(dialog.customizeGroup->Handle(), GW_HWNDNEXT), dialog.okButton->Handle());
    // The blur's box, ticked, lies between the groups above and below it.
    EXPECT_TRUE(dialog.blurCheck->Checked());
    EXPECT_EQ(dialog.blurCheck->Caption(), "Blur the desktop when the screen saver locks the computer");
    EXPECT_GT(dialog.privacyGroup->Top(), dialog.hardwareGroup->Top() + dialog.hardwareGroup->Height());
    EXPECT_LT(dialog.privacyGroup->Top() + dialog.privacyGroup->Height(), dialog.customizeGroup->Top());
}

// A failure while the dialog's controls are made leaves nothing behind that
// would hide the application's windows or stay installed. Each kind of
// control in turn cannot be made.
TEST_F(SettingsDialogDesign, ADialogWhoseControlsCannotBeMadeLeavesNothingBehind)
{
    struct Control {
        const char* what;
        std::size_t size;
    } controls[] = {
        {"panel", sizeof(TPanel)},   {"group box", sizeof(TGroupBox)}, {"combo box", sizeof(TComboBox)},
        {"label", sizeof(TLabel)},   {"check box", sizeof(TCheckBox)}, {"memo", sizeof(TMemo)},
        {"button", sizeof(TButton)},
    };
    main->Show();
    for (const Control& c : controls) {
        FailNextAllocationOf(c.size);
        EXPECT_THROW(SettingsRun(Settings{}, system), std::bad_alloc) << c.what;
        FailNextAllocationOf(SIZE_MAX);  // disarmed, had nothing of that size come
        EXPECT_TRUE(IsWindowVisible(main->Handle())) << c.what;
        EXPECT_FALSE(app.OnIdle) << c.what;
    }
}

TEST_F(SettingsDialogDesign, SettingsIdleHidesTheOwnerWindowOnceAndLetsTheLoopWait)
{
    SettingsRun run(Settings{}, system);
    const HWND owner = ApplicationLink()->OwnerWindow();
    ShowWindow(owner, SW_SHOWNOACTIVATE);
    bool done = true;
    TIdleEvent idle = app.OnIdle;
    ASSERT_TRUE(idle);
    idle(&app, done);
    EXPECT_FALSE(done);
    EXPECT_FALSE(IsWindowVisible(owner));
    EXPECT_FALSE(app.OnIdle);
}

}  // namespace
