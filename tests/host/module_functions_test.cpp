// The Orvanel module's answers to the host.
#include "module/saver_module.h"

#include "framework/strings.h"

#include <gtest/gtest.h>

namespace {

// Holds the module's fixed answers to the host against literal values, so a changed answer must be
// changed here too, and passes a string list through the two functions for custom strings.
TEST(ModuleFunctionsTest, NameAndOptions)
{
    EXPECT_EQ(SaverName(), "Orvanel");
    EXPECT_TRUE(SaverUsesDesktop());
    EXPECT_FALSE(SaverHasSoundOption());
    EXPECT_FALSE(SaverHasCustomStrings());
    EXPECT_FALSE(SaverNeedsDataFile());
}

TEST(ModuleFunctionsTest, RequirementsAreTheFiguresAndNoExtensions)
{
    const Requirements r = SaverRequirements();
    EXPECT_EQ(r.minCpuMHz, 350);
    EXPECT_EQ(r.minRamMB, 50);
    EXPECT_EQ(r.minTextureSize, 1024);
    EXPECT_EQ(r.minTextureUnits, 1);
    EXPECT_EQ(r.minTriangleRate, 1000);
    EXPECT_TRUE(r.requiredExtensions.empty());
}

TEST(ModuleFunctionsTest, CustomStringsAreEmptiedByDefaultsAndIgnoredByParsing)
{
    TStringList strings;
    // This makes two items: the quotes keep "b c" together, and the trailing comma adds no third.
    strings.SetCommaText("a,\"b c\",");
    SaverParseStrings(strings);
    EXPECT_EQ(strings.Count(), 2);
    SaverDefaultStrings(strings);
    EXPECT_EQ(strings.Count(), 0);
}

}  // namespace
