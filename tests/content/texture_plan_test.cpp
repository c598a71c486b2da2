// The desktop texture's plan where the GL refuses what its limits allow
// (a proxy texture's answer), and the choice between mipmaps and plain
// linear filtering. The plans for GL limits alone are checked against a
// real GL, with the pixels drawn, in the turning desktop's tests.
#include "content/texture_plan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TexturePlan, APictureTheGLRefusesIsHalvedUntilItTakesIt)
{
    const TextureLimits anySize{16384, true, true, true};
    int asked = 0;
    // Takes nothing wider than 2000: 3840 x 2160 goes to 1920 x 1080.
    const TexturePlan plan = PlanTexture(3840, 2160, anySize, [&](int width, int) {
        ++asked;
        return width <= 2000;
    });
    EXPECT_EQ(plan.pictureWidth, 1920);
    EXPECT_EQ(plan.pictureHeight, 1080);
    EXPECT_EQ(plan.textureWidth, 1920);
    EXPECT_EQ(asked, 2);
}

TEST(TexturePlan, NeverBelowALongerSideOf1024)
{
    const TextureLimits powersOfTwo{16384, false, true, true};
    // A GL that refuses everything still gets the smallest picture.
    const TexturePlan plan = PlanTexture(2560, 1440, powersOfTwo, [](int, int) { return false; });
    EXPECT_EQ(plan.pictureWidth, 1024);
    EXPECT_EQ(plan.pictureHeight, 576);
    EXPECT_EQ(plan.textureWidth, 1024);
    EXPECT_EQ(plan.textureHeight, 1024);
    // Out of memory at that size: nothing smaller is left to try.
    EXPECT_FALSE(HalvedPlan(plan, powersOfTwo).has_value());
    // A small screen is never made smaller at all.
    EXPECT_FALSE(HalvedPlan(PlanTexture(800, 600, powersOfTwo, [](int, int) { return true; }), powersOfTwo));
}

TEST(TexturePlan, MipmapsOnlyWhereThePictureIsDrawnWellBelowItsSize)
{
    struct Case {
        int pictureHeight, drawnHeight;
        bool mipmaps;
    } cases[] = {
        {768, 767, false},    // one for one, as drawn on its own screen
        {1080, 1079, false},  // the same at 1920 x 1080
        {1080, 900, false},   // five sixths: still sharp
        {1080, 899, true},    // below that it would shimmer as it turns
        {1080, 599, true},    // 800 x 600 stored on a 1920 x 1080 desktop
        {768, 1079, false},   // drawn larger
    };
    for (const Case& c : cases)
        EXPECT_EQ(NeedsMipmaps(c.pictureHeight, c.drawnHeight), c.mipmaps)
            << c.pictureHeight << " rows drawn " << c.drawnHeight << " high";
}

}  // namespace
