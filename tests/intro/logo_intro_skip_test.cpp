// An intro whose "logo.dat" is missing, damaged or incomplete, or whose
// picture cannot be allocated, is skipped: the set-up leaves nothing behind
// and the GL attributes as they were, the first frame ends the intro
// without drawing, and the turning desktop can start at once. One case per
// archive.
#include "framework/bitmap.h"
#include "intro/intro_state.h"
#include "intro/logo_intro.h"
#include "module/saver.h"

#include "tests/support/allocation_fault.h"
#include "tests/support/gl_state.h"
#include "tests/support/gl_window.h"
#include "tests/support/picture_archive.h"
#include "tests/support/test_clock.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

enum ArchiveKind { NoArchive, TruncatedArchive, BrokenPicture, NoShinePicture, UnallocatablePicture };

const char* const ArchiveNames[] = {"NoArchive", "TruncatedArchive", "BrokenPicture", "NoShinePicture",
                                    "UnallocatablePicture"};

// Writes the archive into the current folder.
void WriteTheArchive(ArchiveKind kind, const std::string& logo, const std::string& smoke,
                     const std::string& shine)
{
    const std::string whole =
        PictureArchive({{"logo1.bmp", logo}, {"smoke.bmp", smoke}, {"shine.bmp", shine}});
    switch (kind) {
    case NoArchive: break;
    case TruncatedArchive:
        WriteWholeFile("logo.dat", whole.substr(0, whole.size() - shine.size() / 2));
        break;
    case BrokenPicture:
        WriteWholeFile("logo.dat", PictureArchive({{"logo1.bmp", logo},
                                                   {"smoke.bmp", std::string(smoke.size(), '\x5A')},
                                                   {"shine.bmp", shine}}));
        break;
    case NoShinePicture:
        WriteWholeFile("logo.dat", PictureArchive({{"logo1.bmp", logo}, {"smoke.bmp", smoke}}));
        break;
    case UnallocatablePicture: WriteWholeFile("logo.dat", whole); break;
    }
}

// A 1024 x 768 desktop picture of one colour.
std::unique_ptr<TBitmap> GreenDesktop()
{
    auto desk = std::make_unique<TBitmap>();
    desk->SetPixelFormat(pf32bit);
    desk->SetSize(1024, 768);
    for (int y = 0; y < 768; ++y) {
        std::uint8_t* row = desk->ScanLine(y);
        for (int x = 0; x < 1024; ++x) {
            row[4 * x] = 0;        // blue
            row[4 * x + 1] = 200;  // green
            row[4 * x + 2] = 0;    // red
        }
    }
    return desk;
}

// Every allocation from a size on fails while this lives, and no longer:
// the cases after this one allocate as usual, whatever this one raised.
struct AllocationLimit {
    explicit AllocationLimit(std::size_t bytes) { FailAllocationsFrom(bytes); }
    ~AllocationLimit() { StopFailingAllocations(); }
};

void StartTheIntro(IntroState& intro, GlView& view, ArchiveKind kind)
{
    if (kind != UnallocatablePicture) {
        LogoIntroStart(intro, &view);
        return;
    }
    // The logo's 512 x 256 picture takes 512 KiB as a texture: no memory for it.
    AllocationLimit limit(512 * 1024);
    LogoIntroStart(intro, &view);
}

class IntroSkip : public ::testing::TestWithParam<ArchiveKind> {};

TEST_P(IntroSkip, NothingIsHeldAndTheDesktopStartsAtOnce)
{
    const ArchiveKind kind = GetParam();
    const std::string logo = AssetPicture("logo1.jpg");
    const std::string smoke = AssetPicture("smoke.jpg");
    const std::string shine = AssetPicture("shine.jpg");
    GlWindow window(320, 240);
    FreshFolder folder("intro_skip_test_" + std::to_string(kind) + ".dir");
    WriteTheArchive(kind, logo, smoke, shine);
    const int baseDepth = GLInteger(GLAttribStackDepth);
    TestClock clock;
    clock.SetTick(5000);

    auto intro = std::make_unique<IntroState>(clock.Ticks(), clock.Seed());
    StartTheIntro(*intro, window.View(), kind);

    const IntroState& s = *intro;
    EXPECT_EQ(GLInteger(GLAttribStackDepth), baseDepth);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(s.logoTexture || s.smokeTexture || s.shineTexture || s.introArchive);
    EXPECT_TRUE(s.sparks.empty() && s.smoke.empty());

    EXPECT_FALSE(LogoIntroFrame(*intro));
    EXPECT_EQ(GLInteger(GLAttribStackDepth), baseDepth);
    EXPECT_EQ(GLInteger(GLActiveTexture), int(GLTexture0));
    EXPECT_EQ(s.introTime, 0.0f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // The attributes went back at the start: the state's end pops nothing more.
    intro.reset();
    EXPECT_EQ(GLInteger(GLAttribStackDepth), baseDepth);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    Saver saver(window.View(), GreenDesktop(), 4.0f / 3.0f, 0, nullptr, clock.Ticks());
    saver.Start();
    saver.DrawFrame();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    const std::vector<Rgb> shown = window.ReadShown();
    const Rgb centre = window.At(shown, 160, 120);
    EXPECT_EQ(centre.r, 0);
    EXPECT_NEAR(centre.g, 200, 2);
    EXPECT_EQ(centre.b, 0);
}

INSTANTIATE_TEST_SUITE_P(EachArchive, IntroSkip,
                         ::testing::Values(NoArchive, TruncatedArchive, BrokenPicture, NoShinePicture,
                                           UnallocatablePicture),
                         [](const ::testing::TestParamInfo<ArchiveKind>& info) {
                             return std::string(ArchiveNames[info.param]);
                         });

}  // namespace
