// The system's reason beside an Exception's message: FormatMessage's text
// for a Windows error code.
#include "framework/system_error.h"

#include "framework/sysutils.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

TEST(SystemError, TheReasonIsTheSystemsTextForTheCode)
{
    const std::string denied = SystemErrorText(ERROR_ACCESS_DENIED);
    // Fatal when it fails, because back() below needs at least one character.
    ASSERT_FALSE(denied.empty());
    // FormatMessage's texts commonly end in a line break, which must be gone before the reason is
    // shown beside a message.
    EXPECT_EQ(denied.find_first_of("\r\n"), std::string::npos) << denied;
    EXPECT_NE(denied.back(), ' ');

    const Exception e = SystemError("RegisterClassEx failed for KestruneForm", ERROR_ACCESS_DENIED);
    EXPECT_EQ(e.Message(), "RegisterClassEx failed for KestruneForm");
    EXPECT_EQ(e.Reason(), denied);
}

TEST(SystemError, NoReasonWhenTheSystemSaidNothing)
{
    // ERROR_SUCCESS is zero and means no error was recorded, so the reason stays empty.
    const Exception e = SystemError("GetDC failed", ERROR_SUCCESS);
    EXPECT_EQ(e.Message(), "GetDC failed");
    EXPECT_EQ(e.Reason(), "");
}

TEST(SystemError, ACodeTheSystemHasNoTextForIsShownAsItsNumber)
{
    const unsigned long code = 0xE0001234;  // the customer bit: no system text
    // The number is shown unsigned and in decimal: 0xE0001234 becomes "System error 3758101044".
    EXPECT_EQ(SystemErrorText(code), "System error " + std::to_string(code));
}
