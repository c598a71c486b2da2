// What the full-screen start checks the machine against: the module's
// requirements raised to what the intro needs.
#include "host/start_requirements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Units and size are raised separately, to floors of 2 and 512, so 1 unit with size 1024 gives 2
// and 1024. The extension name is matched whole and without regard to case, so a longer name with
// the same start does not count as present.
TEST(RaiseRequirements, RaisesUnitsSizeAndAddsTheMultitextureExtensionOnce)
{
    struct Case {
        const char* what;
        std::int32_t units, size;
        std::vector<std::string> extensions;
        std::int32_t raisedUnits, raisedSize;
        // Compared in order: names already listed keep their place and spelling, and an added one
        // goes last.
        std::vector<std::string> raisedExtensions;
    } cases[] = {
        {"above the floor", 4, 2048, {"GL_ARB_multitexture"}, 4, 2048, {"GL_ARB_multitexture"}},
        {"below the floor", 1, 256, {}, 2, 512, {"GL_ARB_multitexture"}},
        {"at the floor", 2, 512, {}, 2, 512, {"GL_ARB_multitexture"}},
        {"nothing asked", 0, 0, {}, 2, 512, {"GL_ARB_multitexture"}},
        {"listed in lower case", 1, 1024, {"gl_arb_multitexture"}, 2, 1024, {"gl_arb_multitexture"}},
        {"appended after the module's names",
         3,
         4096,
         {"GL_EXT_bgra", "GL_ARB_texture_cube_map"},
         3,
         4096,
         {"GL_EXT_bgra", "GL_ARB_texture_cube_map", "GL_ARB_multitexture"}},
        {"a name that only begins alike",
         2,
         512,
         {"GL_ARB_multitexture_extra"},
         2,
         512,
         {"GL_ARB_multitexture_extra", "GL_ARB_multitexture"}},
    };
    for (const Case& c : cases) {
        Requirements r;
        r.minTextureUnits = c.units;
        r.minTextureSize = c.size;
        // These two have no floor and must come through unchanged; their differing nonzero values
        // would show a reset or a swap.
        r.minCpuMHz = 500;
        r.minTriangleRate = 77;
        r.requiredExtensions = c.extensions;

        const Requirements raised = RaiseRequirements(r);

        // A failed EXPECT does not end the loop, so the case's name tells which row went wrong.
        EXPECT_EQ(raised.minTextureUnits, c.raisedUnits) << c.what;
        EXPECT_EQ(raised.minTextureSize, c.raisedSize) << c.what;
        EXPECT_EQ(raised.minCpuMHz, 500) << c.what;
        EXPECT_EQ(raised.minTriangleRate, 77) << c.what;
        EXPECT_EQ(raised.requiredExtensions, c.raisedExtensions) << c.what;
    }
}

}  // namespace
