// The command line's two arguments: the run mode switch, and the preview
// window's handle.
#include "host/kestrunef.h"
#include "tests/exception_message.h"

#include <gtest/gtest.h>

namespace {

// A switch counts anywhere in the argument and in either case, but needs its slash. The order is
// that of the search, not of the text: "/c/s" gives FullScreen although /c stands first.
TEST(RunMode, TheFirstSwitchFoundInOrderSlashSPCSelectsTheMode)
{
    struct Case {
        const char* argument;
        RunMode mode;
    } cases[] = {
        {"/s", RunMode::FullScreen}, {"/S", RunMode::FullScreen},   {"/s/c", RunMode::FullScreen},
        {"/c/s", RunMode::FullScreen}, {"/p", RunMode::Preview},    {"/P/c", RunMode::Preview},
        {"/c:1234", RunMode::Settings}, {"x/cx", RunMode::Settings}, {"", RunMode::None},
        {"-c", RunMode::None},         {"s", RunMode::None},
    };
    for (const Case& c : cases) EXPECT_EQ(RunModeOf(c.argument), c.mode) << c.argument;
}

TEST(PreviewWindow, AnyThirtyTwoBitHandleInEitherSpelling)
{
    // Unsigned and signed spellings of the same 32 bits must give one handle: 3000000000 is above
    // 2147483647, so it becomes 3000000000 - 4294967296 = -1294967296.
    struct Case {
        const char* text;
        INT_PTR handle;  // as the system widens a 32-bit handle: sign-extended
    } cases[] = {
        {"4711", 4711},
        {"0", 0},
        {"2147483647", 2147483647},
        {"2147483648", -2147483647 - 1},
        {"-2147483648", -2147483647 - 1},
        {"4294967295", -1},
        {"-1", -1},
        {"3000000000", 3000000000LL - 4294967296LL},
        {"-1294967296", 3000000000LL - 4294967296LL},
    };
    // Compared as a signed integer of pointer size, so in a 64-bit build a zero-extended
    // 4294967295 would not pass for -1.
    for (const Case& c : cases)
        EXPECT_EQ(reinterpret_cast<INT_PTR>(PreviewWindowOf(c.text)), c.handle) << c.text;
}

TEST(PreviewWindow, TextThatIsNoHandleRaisesTheConversionError)
{
    // 4294967296 and -2147483649 lie one step outside the accepted range. Empty text raises too,
    // whereas "0" yields a null handle.
    for (const char* text : {"", "abc", "12x", "4294967296", "-2147483649", "0x1234", "1.5"})
        EXPECT_EQ(MessageOf([&] { PreviewWindowOf(text); }), std::string("'") + text + "' is not a valid integer value")
            << text;
}

}  // namespace
