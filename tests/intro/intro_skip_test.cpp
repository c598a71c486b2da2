// An intro whose "logo.dat" is missing, damaged or incomplete, or whose
// picture cannot be allocated, is skipped:
// the set-up leaves nothing behind and the GL attributes as they were, the
// first frame ends the intro without drawing, and the turning desktop can
// start at once. INTRO_ARCHIVE picks the archive; each is a process of its own.
#include "framework/bitmap.h"
#include "intro/intro_state.h"
#include "intro/logo_intro.h"
#include "module/saver.h"

#include "tests/allocation_fault.h"
#include "gl_names.h"
#include "gl_window.h"
#include "test_archive.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

enum ArchiveKind { NoArchive, TruncatedArchive, BrokenPicture, NoShinePicture, UnallocatablePicture };

void WriteTheArchive(ArchiveKind kind)
{
    const std::string logo = AssetPicture("logo1.jpg");
    const std::string smoke = AssetPicture("smoke.jpg");
    const std::string shine = AssetPicture("shine.jpg");
    EnterFreshFolder("intro_skip_test_" + std::to_string(kind) + ".dir");
    const std::string whole = ArchiveBytes({{"logo1.bmp", logo}, {"smoke.bmp", smoke}, {"shine.bmp", shine}});
    switch (kind) {
    case NoArchive:
        break;
    case TruncatedArchive:
        WriteWholeFile("logo.dat", whole.substr(0, whole.size() - shine.size() / 2));
        break;
    case BrokenPicture:
        WriteWholeFile("logo.dat", ArchiveBytes({{"logo1.bmp", logo},
                                                 {"smoke.bmp", std::string(smoke.size(), '\x5A')},
                                                 {"shine.bmp", shine}}));
        break;
    case NoShinePicture:
        WriteWholeFile("logo.dat", ArchiveBytes({{"logo1.bmp", logo}, {"smoke.bmp", smoke}}));
        break;
    case UnallocatablePicture:
        WriteWholeFile("logo.dat", whole);
        break;
    }
}

// A 1024 x 1024 desktop picture of one colour.
void PaintDesktop(TBitmap& desk)
{
    desk.SetPixelFormat(pf24bit);
    desk.SetSize(1024, 1024);
    for (int y = 0; y < 1024; ++y) {
        std::uint8_t* row = desk.ScanLine(y);
        for (int x = 0; x < 1024; ++x) {
            row[3 * x] = 0;       // blue
            row[3 * x + 1] = 200;  // green
            row[3 * x + 2] = 0;   // red
        }
    }
}

TEST(IntroSkip, NothingIsHeldAndTheDesktopStartsAtOnce)
{
    WriteTheArchive(ArchiveKind(INTRO_ARCHIVE));
    GLWindow window(320, 240);
    const int baseDepth = GLInteger(GLAttribStackDepth);
    SetTestTick(5000);

    // The logo's 512 x 256 picture takes 512 KiB as a texture: no memory for it.
    if (INTRO_ARCHIVE == UnallocatablePicture) FailAllocationsFrom(512 * 1024);
    LogoIntroStart(&window.View());
    StopFailingAllocations();

    const IntroState& s = IntroStateNow();
    EXPECT_EQ(GLInteger(GLAttribStackDepth), baseDepth);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(s.logoTexture || s.smokeTexture || s.shineTexture || s.introArchive);
    EXPECT_FALSE(s.sparkPos || s.sparkVel || s.smokePos || s.smokeVel);

    EXPECT_FALSE(LogoIntroFrame());
    EXPECT_EQ(GLInteger(GLAttribStackDepth), baseDepth);
    EXPECT_EQ(GLInteger(GLActiveTexture), int(GLTexture0));
    EXPECT_EQ(s.introTime, 0.0f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    TBitmap desk;
    PaintDesktop(desk);
    Saver saver;
    saver.deskBitmap = &desk;
    saver.glView = &window.View();
    saver.Start();
    saver.DrawFrame();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    const std::vector<Rgb> shown = window.ReadShown();
    const Rgb centre = window.At(shown, 160, 120);
    EXPECT_EQ(centre.r, 0);
    EXPECT_NEAR(centre.g, 200, 2);
    EXPECT_EQ(centre.b, 0);
}

}  // namespace
