/*
 * Gives each dialog test cleared settings and finds the dialog by process and window class,
 * letting it settle before its position is read.
 */
#include "settings_dialog.h"

#include "tests/support/desktop_input.h"
#include "tests/support/stored_settings.h"
#include "tests/support/waits.h"

#include <string>

namespace {

const char kFormClass[] = "KestruneForm";

}  // namespace

void DialogTest::SetUp()
{
    ForgetSettings();
}

void DialogTest::TearDown()
{
    ForgetSettings();
}

HWND DialogTest::OpenDialog(const SaverProcess& saver)
{
    HWND dialog = WaitForWindow(saver.Id(), kFormClass, kDialogComesWithin);
    if (!dialog) return nullptr;
    PumpFor(kFirstIdle);
    RECT r;
    // A dialog from x 100 to 500 with its top at 50 gets the pointer at (300, 60).
    GetWindowRect(dialog, &r);
    // The pointer over the dialog, where the X server sends the keys.
    Xdotool("mousemove " + std::to_string((r.left + r.right) / 2) + " " + std::to_string(r.top + 10));
    return dialog;
}
