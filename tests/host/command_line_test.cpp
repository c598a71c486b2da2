// The command line's two arguments: the run mode switch, and the preview
// window's handle.
#include "host/command_line.h"
#include "tests/support/exception_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The order of the search decides, not the order in the text: "/c/s" is full screen because "/s"
// is looked for first. A switch counts anywhere in the argument and in either case, as "x/cx" and
// "/S" show, but needs its slash: "-c" and "s" select nothing.
TEST(RunMode, TheFirstSwitchFoundInOrderSlashSPCSelectsTheMode)
{
    struct Case {
        const char* argument;
        RunMode mode;
    } cases[] = {
        {"/s", RunMode::FullScreen},    {"/S", RunMode::FullScreen}, {"/s/c", RunMode::FullScreen},
        {"/c/s", RunMode::FullScreen},  {"/p", RunMode::Preview},    {"/P/c", RunMode::Preview},
        {"/c:1234", RunMode::Settings}, {"x/cx", RunMode::Settings}, {"", RunMode::None},
        {"-c", RunMode::None},          {"s", RunMode::None},
    };
    for (const Case& c : cases) EXPECT_EQ(RunModeOf(c.argument), c.mode) << c.argument;
}

// The entry reads the arguments once: the mode, the preview mutex's choice
// (any "/p" in argument 1, even where another switch selects the mode) and
// the handle text, with missing arguments empty.
TEST(CommandLine, ReadOnceFromTheRuntimesArguments)
{
    struct Case {
        std::vector<const char*> arguments;
        RunMode mode;
        bool preview;
        const char* handleText;
    } cases[] = {
        {{"kestrune.scr"}, RunMode::None, false, ""},
        {{"kestrune.scr", "/s"}, RunMode::FullScreen, false, ""},
        {{"kestrune.scr", "/P", "4711"}, RunMode::Preview, true, "4711"},
        {{"kestrune.scr", "/s/p", "12"}, RunMode::FullScreen, true, "12"},
        {{"kestrune.scr", "/c:1234"}, RunMode::Settings, false, ""},
        {{"kestrune.scr", "/p", "99", "extra"}, RunMode::Preview, true, "99"},
        {{"kestrune.scr", nullptr}, RunMode::None, false, ""},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv;
        // The cast only fits main's argument type: these are string literals, so the reader must
        // not write to them.
        for (const char* a : c.arguments) argv.push_back(const_cast<char*>(a));
        // Unlike main's argv, this array has no closing null entry, so the count alone bounds the
        // reading.
        const CommandLine line = ReadCommandLine(int(argv.size()), argv.data());
        // A std::string must not be built from a null pointer, which the last case passes as
        // argument 1.
        const std::string what = c.arguments.size() > 1 && c.arguments[1] ? c.arguments[1] : "(none)";
        EXPECT_EQ(line.mode, c.mode) << what;
        EXPECT_EQ(line.preview, c.preview) << what;
        EXPECT_EQ(line.previewWindowText, c.handleText) << what;
    }
}

TEST(PreviewWindow, AnyThirtyTwoBitHandleInEitherSpelling)
{
    // Text from -2147483648 to 4294967295 is accepted, and the upper half wraps: 3000000000 -
    // 4294967296 = -1294967296, so both spellings give one handle. The lowest value is written as
    // -2147483647 - 1 because 2147483648 does not fit an int literal.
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
    for (const Case& c : cases)
        EXPECT_EQ(reinterpret_cast<INT_PTR>(PreviewWindowOf(c.text)), c.handle) << c.text;
}

TEST(PreviewWindow, TextThatIsNoHandleRaisesTheConversionError)
{
    // 4294967296 and -2147483649 lie one past either end of the range. The message quotes the text
    // as given, so empty text shows as two quotes with nothing between.
    for (const char* text : {"", "abc", "12x", "4294967296", "-2147483649", "0x1234", "1.5"})
        EXPECT_EQ(MessageOf([&] { PreviewWindowOf(text); }),
                  std::string("'") + text + "' is not a valid integer value")
            << text;
}

}  // namespace
