#include "framework/sysutils.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

TEST(StrToInt, ConvertsWholeDecimalNumbers)
{
    struct Case { const char* text; int value; } cases[] = {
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
        EXPECT_EQ(StrToInt(c.text), c.value) << "'" << c.text << "'";
    }
}

TEST(StrToInt, RaisesOnAnythingElse)
{
    const char* cases[] = {
        "", " ", "+", "-", "--1", "+-1", "1 2", "12a", "a12", "1.5", "0x10", "$10", "1e3",
        "2147483648", "-2147483649", "4294967296", "99999999999999999999999",
    };
    for (const char* text : cases) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "no exception for '" << text << "'";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid integer value");
        }
    }
}

TEST(StrToInt64, ConvertsTheWhole64BitRangeAndRaisesBeyondIt)
{
    EXPECT_EQ(StrToInt64("4294967295"), 4294967295LL);
    EXPECT_EQ(StrToInt64(" -2147483649 "), -2147483649LL);
    EXPECT_EQ(StrToInt64("9223372036854775807"), 9223372036854775807LL);
    EXPECT_EQ(StrToInt64("-9223372036854775808"), -9223372036854775807LL - 1);
    for (const char* text : {"9223372036854775808", "-9223372036854775809", "18446744073709551616", "", "12a"}) {
        try {
            StrToInt64(text);
            ADD_FAILURE() << "no exception for '" << text << "'";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid integer value");
        }
    }
}

TEST(Format, FormatsLikePrintfWithoutLengthLimit)
{
    EXPECT_EQ(Format("%d-%s-%u", -5, "x", 7u), "-5-x-7");
    EXPECT_EQ(Format("%s", ""), "");
    const std::string longText(5000, 'q');
    EXPECT_EQ(Format("<%s>", longText.c_str()), "<" + longText + ">");
}

TEST(Exception, CarriesItsMessage)
{
    try {
        throw Exception("Stream read error");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Stream read error");
    }
}

TEST(Exception, StandsInForTheStandardLibrarysFailures)
{
    EXPECT_EQ(ExceptionFrom(std::bad_alloc()).Message(), "Out of memory");
    EXPECT_EQ(ExceptionFrom(std::length_error("vector too long")).Message(), "vector too long");
    EXPECT_EQ(ExceptionFrom(Exception("Stream read error")).Message(), "Stream read error");
}
