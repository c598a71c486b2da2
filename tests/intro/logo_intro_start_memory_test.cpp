// A start that runs out of memory for the particles raises, and leaves
// nothing behind: no resources held, the GL attributes as they were, and a
// state whose end restores nothing more.
#include "intro/intro_state.h"
#include "intro/logo_intro.h"

#include "tests/support/allocation_fault.h"
#include "tests/support/gl_state.h"
#include "tests/support/gl_window.h"
#include "tests/support/picture_archive.h"
#include "tests/support/test_clock.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <new>

namespace {

bool EveryAllocation()
{
    return true;
}

TEST(IntroStartOutOfMemory, RaisesAndLeavesNothingBehind)
{
    const std::string archive = PictureArchive({{"logo1.bmp", AssetPicture("logo1.jpg")},
                                                {"smoke.bmp", AssetPicture("smoke.jpg")},
                                                {"shine.bmp", AssetPicture("shine.jpg")}});
    GlWindow window(160, 120);
    FreshFolder folder("intro_start_memory_test.dir");
    WriteWholeFile("logo.dat", archive);
    const int baseDepth = GLInteger(GLAttribStackDepth);
    const TestClock clock;

    // The start's first two allocations are the particles: the sparks, then
    // the smoke.
    for (int failing = 1; failing <= 2; ++failing) {
        auto intro = std::make_unique<IntroState>(clock.Ticks(), clock.Seed());
        FailAllocationNumber(failing, EveryAllocation);
        EXPECT_THROW(LogoIntroStart(*intro, &window.View()), std::bad_alloc) << failing;
        EXPECT_EQ(StopCountingAllocations(), failing);

        EXPECT_EQ(GLInteger(GLAttribStackDepth), baseDepth) << failing;
        EXPECT_FALSE(glIsEnabled(GL_BLEND)) << failing;
        EXPECT_TRUE(intro->sparks.empty() && intro->smoke.empty()) << failing;
        EXPECT_FALSE(intro->logoTexture || intro->smokeTexture || intro->shineTexture || intro->introArchive)
            << failing;
        intro.reset();
        EXPECT_EQ(GLInteger(GLAttribStackDepth), baseDepth) << failing;
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << failing;
    }
}

}  // namespace
