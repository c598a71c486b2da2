// The fixture of the settings dialog's end-to-end tests: no stored settings
// before or after each, and the dialog of a /c run opened as a user meets it.
#pragma once

#include "tests/support/saver_process.h"

#include <gtest/gtest.h>

#include <windows.h>

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The dialog of a /c run, once it has come up and taken the focus, with
    // the pointer over it; nullptr when it did not come.
    static HWND OpenDialog(const SaverProcess& saver);
};
