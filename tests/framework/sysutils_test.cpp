/*
 * Checks the conversion of text to integers within given bounds, printf-like formatting, the
 * exception type with its message and reason, and ASCII lower-casing. The conversion and
 * lower-casing tests run over tables of cases, and a text that must be refused is judged by the
 * exact message of the Exception it raises. Each test builds its own data, so they can run in any
 * order.
 */
#include "framework/sysutils.h"

#include <gtest/gtest.h>

#include <climits>
#include <new>
#include <stdexcept>
#include <string>

// The range of a 32-bit int.
TEST(StrToIntInRange, ConvertsWholeDecimalNumbers)
{
    struct Case {
        const char* text;
        // The smallest int is written -2147483647 - 1 below, because C++ reads -2147483648 as a
        // minus applied to 2147483648, which does not fit an int.
        int value;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"-42", -42},
        {"+7", 7},
        {"007", 7},
        {"  12", 12},
        {"12  ", 12},
        {"\t-3\t", -3},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-0", 0},
    };
    for (const Case& c : cases) {
        // The quotes in the failure text make the blanks and tabs around a number visible.
        EXPECT_EQ(StrToIntInRange(c.text, INT_MIN, INT_MAX), c.value) << "'" << c.text << "'";
    }
}

// Blanks may surround a number but not split it: "12  " converts above, "1 2" raises here.
// 4294967296 is 2 to the power 32, so a conversion that kept only the low 32 bits would return 0
// instead of raising.
TEST(StrToIntInRange, RaisesOnAnythingElse)
{
    const char* cases[] = {
        "",
        " ",
        "+",
        "-",
        "--1",
        "+-1",
        "1 2",
        "12a",
        "a12",
        "1.5",
        "0x10",
        "$10",
        "1e3",
        "2147483648",
        "-2147483649",
        "4294967296",
        "99999999999999999999999",
    };
    for (const char* text : cases) {
        try {
            StrToIntInRange(text, INT_MIN, INT_MAX);
            // Reached only when the call returned. The failure is not fatal, so the remaining
            // texts are still tried.
            ADD_FAILURE() << "no exception for '" << text << "'";
        } catch (const Exception& e) {
            // The message quotes the text untrimmed: a single blank gives "' ' is not a valid
            // integer value".
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid integer value");
        }
    }
}

TEST(StrToIntInRange, ConvertsWithinItsRangeAndRaisesBeyondIt)
{
    struct Case {
        const char* text;
        // Wider than int, since INT_MIN to UINT_MAX fits no 32-bit type.
        long long minimum, maximum, value;
    } cases[] = {
        {"4294967295", INT_MIN, UINT_MAX, 4294967295LL},
        {" -2147483648 ", INT_MIN, UINT_MAX, -2147483647LL - 1},
        {"9223372036854775807", LLONG_MIN, LLONG_MAX, 9223372036854775807LL},
        {"-9223372036854775808", LLONG_MIN, LLONG_MAX, -9223372036854775807LL - 1},
        {"-0", 0, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(StrToIntInRange(c.text, c.minimum, c.maximum), c.value) << c.text;

    // The first five lie just outside a bound or wrap: 18446744073709551616 is 2 to the power 64,
    // which would become 0 in 64 bits and pass as in range. Malformed text raises the same message
    // as a number out of range.
    struct Refused {
        const char* text;
        long long minimum, maximum;
    } refused[] = {
        {"4294967296", INT_MIN, UINT_MAX},
        {"-2147483649", INT_MIN, UINT_MAX},
        {"9223372036854775808", LLONG_MIN, LLONG_MAX},
        {"-9223372036854775809", LLONG_MIN, LLONG_MAX},
        {"18446744073709551616", LLONG_MIN, LLONG_MAX},
        {"1", 0, 0},
        {"", LLONG_MIN, LLONG_MAX},
        {"12a", LLONG_MIN, LLONG_MAX},
    };
    for (const Refused& r : refused) {
        try {
            StrToIntInRange(r.text, r.minimum, r.maximum);
            ADD_FAILURE() << "no exception for '" << r.text << "'";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), std::string("'") + r.text + "' is not a valid integer value");
        }
    }
}

// The message shows at most the first 32 characters of the text, then an
// ellipsis, so that an error box of any text fits the screen. A character
// is one of the UTF-8 text, never cut in two; a byte that begins none
// counts as one.
TEST(StrToIntInRange, CutsALongTextInItsMessage)
{
    const std::string digits(10000, '7');
    // Two, three and four bytes long in UTF-8, so counting bytes and counting characters give
    // different cuts: 32 of the last take 128 bytes.
    const std::string eAcute = "\xC3\xA9", euro = "\xE2\x82\xAC", clef = "\xF0\x9D\x84\x9E";
    auto times = [](const std::string& text, int count) {
        std::string result;
        for (int i = 0; i < count; ++i) result += text;
        return result;
    };
    // The ellipsis comes only when something was cut: 33 letters get it, 32 do not. In the
    // three-byte case the leading "1" counts too, leaving room for 31 more characters, 94 bytes in
    // all.
    struct Case {
        const char* what;
        std::string text, shown;
    } cases[] = {
        {"10,000 digits", digits, std::string(32, '7') + "..."},
        {"33 characters", std::string(33, 'a'), std::string(32, 'a') + "..."},
        {"32 characters", std::string(32, 'a'), std::string(32, 'a')},
        {"two-byte characters", times(eAcute, 40), times(eAcute, 32) + "..."},
        {"three-byte characters", "1" + times(euro, 40), "1" + times(euro, 31) + "..."},
        {"four-byte characters", times(clef, 33), times(clef, 32) + "..."},
        {"32 two-byte characters", times(eAcute, 32), times(eAcute, 32)},
        {"bytes that begin no character", std::string(100, '\x80'), std::string(32, '\x80') + "..."},
        {"a character cut short", times("\xE2\x82", 40), times("\xE2\x82", 32) + "..."},
    };
    for (const Case& c : cases) {
        try {
            StrToIntInRange(c.text, INT_MIN, INT_MAX);
            ADD_FAILURE() << "no exception: " << c.what;
        } catch (const Exception& e) {
            // Labelled by c.what, as the text itself may be 10,000 characters long or not valid
            // UTF-8.
            EXPECT_EQ(e.Message(), "'" + c.shown + "' is not a valid integer value") << c.what;
        }
    }
}

TEST(Format, FormatsLikePrintfWithoutLengthLimit)
{
    EXPECT_EQ(Format("%d-%s-%u", -5, "x", 7u), "-5-x-7");
    EXPECT_EQ(Format("%s", ""), "");
    const std::string longText(5000, 'q');
    // All 5,002 characters must come back.
    EXPECT_EQ(Format("<%s>", longText.c_str()), "<" + longText + ">");
}

TEST(Exception, CarriesItsMessage)
{
    try {
        throw Exception("Stream read error");
    } catch (const std::exception& e) {
        // Caught as std::exception, so handlers that know only the standard type get the message
        // too.
        EXPECT_STREQ(e.what(), "Stream read error");
    }
}

TEST(Exception, StandsInForTheStandardLibrarysFailures)
{
    // The text of bad_alloc's own what() differs between libraries, so a fixed message is
    // expected; the length_error keeps its own.
    EXPECT_EQ(ExceptionFrom(std::bad_alloc()).Message(), "Out of memory");
    EXPECT_EQ(ExceptionFrom(std::length_error("vector too long")).Message(), "vector too long");
    EXPECT_EQ(ExceptionFrom(Exception("Stream read error")).Message(), "Stream read error");
}

TEST(Exception, MayCarryTheSystemsReasonBesideItsMessage)
{
    const Exception plain("Not enough timers available");
    EXPECT_EQ(plain.Message(), "Not enough timers available");
    EXPECT_EQ(plain.Reason(), "");
    // With no reason, no line break trails the message.
    EXPECT_EQ(ErrorBoxText(plain), "Not enough timers available");

    const Exception reasoned("CreateWindowEx failed for BUTTON", "Access denied.");
    EXPECT_EQ(reasoned.Message(), "CreateWindowEx failed for BUTTON");
    // what() leaves the reason out; only the box text joins the two.
    EXPECT_STREQ(reasoned.what(), "CreateWindowEx failed for BUTTON");
    EXPECT_EQ(reasoned.Reason(), "Access denied.");
    EXPECT_EQ(ErrorBoxText(reasoned), "CreateWindowEx failed for BUTTON\nAccess denied.");

    const Exception passedOn = ExceptionFrom(reasoned);  // keeps both
    EXPECT_EQ(passedOn.Message(), reasoned.Message());
    EXPECT_EQ(passedOn.Reason(), reasoned.Reason());
}

TEST(LowerCase, MakesOnlyTheAsciiCapitalsSmall)
{
    // The last case gives its length, 3, because a string built from the bare literal would end at
    // the zero byte and never test the "B" after it.
    struct Case {
        std::string text, lower;
    } cases[] = {
        {"", ""},
        {"BMP", "bmp"},
        {"Logo.Dat", "logo.dat"},
        {"/S", "/s"},
        {"already small 123", "already small 123"},
        {"@AZ[`az{", "@az[`az{"},          // the bytes around A-Z and a-z stay
        {"\xC4\xD6\xDC", "\xC4\xD6\xDC"},  // Latin-1 capitals are not ASCII
        {std::string("A\0B", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(LowerCase(c.text), c.lower) << c.text;
}
