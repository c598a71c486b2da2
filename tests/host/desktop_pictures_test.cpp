// The picture each monitor of a full-screen run gets, through the
// system-call table: by the desktop the run is on, whether the screen can
// be read, where the wallpaper comes from (the shell's wallpaper interface,
// the registry, none, a file that cannot be read) and its position, on two
// layouts of two monitors; every picture read back pixel by pixel. The
// user's WallpaperStyle and TileWallpaper are set in this test's lane and
// put back after.
#include "fullscreen_run_fixture.h"

#include "framework/bitmap.h"
#include "framework/canvas.h"
#include "host/desktop_pictures.h"
#include "module/saver.h"
#include "tests/support/user_value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Colours as a 32-bit picture's rows hold them, 0x00RRGGBB.
constexpr std::uint32_t kScreen = 0x808080;
constexpr COLORREF kShellBackground = RGB(10, 20, 30), kDesktopColour = RGB(40, 50, 60);
constexpr std::uint32_t kShellBackgroundRow = 0x0A141E, kDesktopColourRow = 0x28323C;
// The quadrants, top left, top right, bottom left, bottom right, of the
// wallpaper and of the shell's other monitor's.
constexpr std::uint32_t kPalettes[2][4] = {{0xE02828, 0x28C83C, 0x283CE0, 0xE6D228},
                                           {0x8020A0, 0x20A0A0, 0xA06020, 0xF0F0F0}};

// The picture files the table's imaging component knows.
const std::wstring kWallpaper = L"C:\\pictures\\quadrants.bmp", kOther = L"C:\\pictures\\other.jpg",
                   kDamaged = L"C:\\pictures\\damaged.png", kHuge = L"C:\\pictures\\huge.tif",
                   kUndecodable = L"C:\\pictures\\undecodable.gif";
constexpr int kPictureWidth = 200, kPictureHeight = 100;

int PaletteOf(const std::wstring& file)
{
    return file == kOther ? 1 : 0;
}

// The picture files as the imaging component sees them: a 200 x 100
// picture in four quadrants, decoded as it decodes one, each pixel from the
// source pixel under its centre.
SIZE FakeSize(const std::wstring& file)
{
    if (file == kWallpaper || file == kOther || file == kUndecodable) return {kPictureWidth, kPictureHeight};
    if (file == kHuge) return {100000, 100000};
    return {0, 0};
}

std::vector<std::uint32_t> FakeDecode(const std::wstring& file, const RECT& part, SIZE scaled,
                                      const RECT& shown)
{
    if (file != kWallpaper && file != kOther) return {};
    EXPECT_TRUE(part.left >= 0 && part.top >= 0 && part.right <= kPictureWidth &&
                part.bottom <= kPictureHeight);
    EXPECT_TRUE(shown.left >= 0 && shown.top >= 0 && shown.right <= scaled.cx && shown.bottom <= scaled.cy);
    std::vector<std::uint32_t> pixels;
    for (LONG y = shown.top; y < shown.bottom; ++y)
        for (LONG x = shown.left; x < shown.right; ++x) {
            const std::int64_t u =
                part.left + (2 * std::int64_t(x) + 1) * (part.right - part.left) / (2 * scaled.cx);
            const std::int64_t v =
                part.top + (2 * std::int64_t(y) + 1) * (part.bottom - part.top) / (2 * scaled.cy);
            pixels.push_back(
                kPalettes[PaletteOf(file)][(2 * v >= kPictureHeight ? 2 : 0) + (2 * u >= kPictureWidth)]);
        }
    return pixels;
}

// Where the whole picture lands on a monitor: the corner and the size (a
// tile's, for the first tile), in the monitor's coordinates.
struct Placed {
    int left, top, width, height;
};

struct Layout {
    const char* what;
    std::vector<DisplayMonitor> monitors;  // the primary first
    // For each position, centre to span, where the wallpaper lands on each
    // monitor, worked out by hand from Microsoft's descriptions.
    Placed placed[6][2];
};

const Layout kLayouts[] = {
    {"a 1024 x 768 primary, an 800 x 600 monitor right of it",
     {{RECT{0, 0, 1024, 768}, true, "P"}, {RECT{1024, 0, 1824, 600}, false, "R"}},
     {{{412, 334, 200, 100}, {300, 250, 200, 100}},
      {{0, 0, 200, 100}, {-24, 0, 200, 100}},
      {{0, 0, 1024, 768}, {0, 0, 800, 600}},
      {{0, 128, 1024, 512}, {0, 100, 800, 400}},
      {{-256, 0, 1536, 768}, {-200, 0, 1200, 600}},
      {{0, -72, 1824, 912}, {-1024, -72, 1824, 912}}}},
    {"a 768 x 1024 primary, a 1024 x 768 monitor left of it and lower",
     {{RECT{0, 0, 768, 1024}, true, "P"}, {RECT{-1024, 256, 0, 1024}, false, "L"}},
     {{{284, 462, 200, 100}, {412, 334, 200, 100}},
      {{0, 0, 200, 100}, {-176, -56, 200, 100}},
      {{0, 0, 768, 1024}, {0, 0, 1024, 768}},
      {{0, 320, 768, 384}, {0, 128, 1024, 512}},
      {{-640, 0, 2048, 1024}, {-256, 0, 1536, 768}},
      {{-1152, 0, 2048, 1024}, {-128, -256, 2048, 1024}}}},
};

enum class Capture { works, noDeviceContext, readFails };
enum class Source { shell, registry, none, damaged, huge, undecodable };

const char* const kPositionNames[] = {"centre", "tile", "stretch", "fit", "fill", "span"};
// The user's WallpaperStyle and TileWallpaper for each position.
const char* const kStyles[6][2] = {{"0", "0"}, {"0", "1"}, {"2", "0"}, {"6", "0"}, {"10", "0"}, {"22", "0"}};

struct Case {
    const wchar_t* desktop;
    Capture capture;
    Source source;
    int position;
    const Layout* layout;
    bool captured;  // what the monitors show: the screen, or the wallpaper
};

std::string Describe(const Case& c)
{
    const char* captures[] = {"a capture that works", "no screen device context", "a screen read that fails"};
    const char* sources[] = {"the shell's wallpaper", "the registry's wallpaper",
                             "no wallpaper",          "a damaged file",
                             "a picture too large",   "a picture that does not decode"};
    std::string desktop;
    for (const wchar_t* w = c.desktop; *w; ++w) desktop += char(*w);
    return "desktop \"" + desktop + "\", " + captures[int(c.capture)] + ", " + sources[int(c.source)] + ", " +
           kPositionNames[c.position] + ", " + c.layout->what;
}

// Which colour a picture's pixel along one axis shows: the picture's pixel
// under its centre, or -1 where the picture is not; and how far the centre
// lies from where that changes.
std::int64_t PictureAt(int at, const int start, int size, int side, bool tiled)
{
    double share = (at + 0.5 - start) / size;
    if (tiled) share -= std::floor(share);
    return share >= 0 && share < 1 ? std::int64_t(share * side) : -1;
}
double FromChange(int at, int start, int size, bool tiled)
{
    double centre = at + 0.5 - start;
    if (tiled) centre -= size * std::floor(centre / size);
    return std::min({std::abs(centre), std::abs(centre - size / 2.0), std::abs(centre - size)});
}

// Every eighth pixel of the monitor's picture away from a change of
// colour: the screen, or the background with the wallpaper placed as
// `placed` says in `palette`, or the background alone.
void ExpectPicture(const DesktopSnapshot& picture, const RECT& area, bool captured, std::uint32_t background,
                   const Placed* placed, int palette, bool tiled, const std::string& what)
{
    const int width = area.right - area.left, height = area.bottom - area.top;
    ASSERT_NE(picture.bitmap, nullptr) << what;
    ASSERT_EQ(picture.bitmap->Width(), width) << what;
    ASSERT_EQ(picture.bitmap->Height(), height) << what;
    EXPECT_EQ(picture.bitmap->PixelFormat(), pf32bit) << what;
    EXPECT_FLOAT_EQ(picture.aspect, float(width) / float(height)) << what;
    int wrong = 0, checked = 0;
    std::string first;
    for (int y = 0; y < height; y += 8)
        for (int x = 0; x < width; x += 8) {
            std::uint32_t want = captured ? kScreen : background;
            if (!captured && placed) {
                if (FromChange(x, placed->left, placed->width, tiled) < 3 ||
                    FromChange(y, placed->top, placed->height, tiled) < 3)
                    continue;
                const std::int64_t u = PictureAt(x, placed->left, placed->width, kPictureWidth, tiled);
                const std::int64_t v = PictureAt(y, placed->top, placed->height, kPictureHeight, tiled);
                if (u >= 0 && v >= 0)
                    want = kPalettes[palette][(2 * v >= kPictureHeight ? 2 : 0) + (2 * u >= kPictureWidth)];
            }
            ++checked;
            const std::uint32_t got = picture.bitmap->ScanLine(y)[x * 4 + 2] << 16 |
                                      picture.bitmap->ScanLine(y)[x * 4 + 1] << 8 |
                                      picture.bitmap->ScanLine(y)[x * 4];
            if (got != want && wrong++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(got) +
                        " for " + std::to_string(want);
        }
    EXPECT_GT(checked, width * height / 128) << what;
    EXPECT_EQ(wrong, 0) << what << ": first at " << first;
}

class DesktopPicturesTest : public FullScreenRunTest {
protected:
    void TearDown() override
    {
        if (metafile) DeleteEnhMetaFile(CloseEnhMetaFile(metafile));
    }

    // The table for a case: the screen one grey over the virtual screen,
    // whose device context reads from the primary monitor's corner; the
    // desktop's name; the wallpaper's sources; the files' pictures.
    void Show(const Case& c)
    {
        const Layout& layout = *c.layout;
        RECT bounds{};
        for (const DisplayMonitor& monitor : layout.monitors) UnionRect(&bounds, &bounds, &monitor.area);
        screen = std::make_unique<TBitmap>();
        screen->SetPixelFormat(pf32bit);
        screen->SetSize(bounds.right - bounds.left, bounds.bottom - bounds.top);
        HDC screenDC = screen->Canvas()->Handle();
        const RECT all{0, 0, screen->Width(), screen->Height()};
        HBRUSH grey = CreateSolidBrush(RGB(0x80, 0x80, 0x80));
        FillRect(screenDC, &all, grey);
        DeleteObject(grey);
        GdiFlush();
        SetWindowOrgEx(screenDC, bounds.left, bounds.top, nullptr);
        // A device context that no read can copy from: a metafile's.
        if (!metafile) metafile = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
        const HDC dc = c.capture == Capture::works       ? screenDC
                       : c.capture == Capture::readFails ? metafile
                                                         : nullptr;
        system.screenDC = [dc] { return dc; };
        system.releaseScreenDC = [](HDC) { return 1; };
        const RECT primary = layout.monitors[0].area;
        system.systemMetrics = [primary](int index) {
            return index == SM_CXSCREEN ? int(primary.right) : index == SM_CYSCREEN ? int(primary.bottom) : 0;
        };
        system.monitors = [monitors = layout.monitors] { return monitors; };
        desktopAsked = 0;
        system.threadDesktopName = [this, name = std::wstring(c.desktop)] {
            ++desktopAsked;
            return name;
        };

        shellAsked = 0;
        const int position = c.position;
        const bool shell = c.source == Source::shell;
        system.shellWallpaper = [this, shell, position,
                                 monitors = layout.monitors]() -> std::optional<WallpaperChoice> {
            ++shellAsked;
            if (!shell) return std::nullopt;
            return WallpaperChoice{
                {{monitors[0].area, kWallpaper}, {monitors[1].area, kOther}}, position, kShellBackground};
        };
        const std::wstring file = c.source == Source::registry      ? kWallpaper
                                  : c.source == Source::damaged     ? kDamaged
                                  : c.source == Source::huge        ? kHuge
                                  : c.source == Source::undecodable ? kUndecodable
                                                                    : std::wstring();
        system.systemParametersInfo = [file](UINT action, UINT size, PVOID value, UINT) {
            if (action != SPI_GETDESKWALLPAPER || file.size() >= size) return FALSE;
            std::copy(file.c_str(), file.c_str() + file.size() + 1, static_cast<wchar_t*>(value));
            return TRUE;
        };
        system.desktopColour = [] { return kDesktopColour; };
        system.pictureSize = FakeSize;
        decodes = 0;
        system.decodePicture = [this](const std::wstring& name, const RECT& part, SIZE scaled,
                                      const RECT& shown) {
            ++decodes;
            return FakeDecode(name, part, scaled, shown);
        };
        EXPECT_TRUE(style.SetText(kStyles[c.position][0]));
        EXPECT_TRUE(tile.SetText(kStyles[c.position][1]));
    }

    std::unique_ptr<TBitmap> screen;
    HDC metafile = nullptr;
    int desktopAsked = 0, shellAsked = 0, decodes = 0;
    UserValue style{"Control Panel\\Desktop", "WallpaperStyle"},
        tile{"Control Panel\\Desktop", "TileWallpaper"};
};

TEST_F(DesktopPicturesTest, EachMonitorShowsTheDesktopOrTheWallpaperAsWindowsLaysItOut)
{
    std::vector<Case> cases;
    // Only the user's own desktop read as it is is captured, whatever
    // else holds; a desktop whose name cannot be read counts as the user's.
    const Layout* first = &kLayouts[0];
    for (const wchar_t* desktop : {L"Default", L"Screen-saver", L"Winlogon"})
        for (Capture capture : {Capture::works, Capture::noDeviceContext, Capture::readFails})
            cases.push_back({desktop, capture, Source::registry, 4, first,
                             capture == Capture::works && std::wstring(desktop) == L"Default"});
    cases.push_back({L"default", Capture::works, Source::registry, 4, first, true});
    cases.push_back({L"", Capture::works, Source::registry, 4, first, true});
    cases.push_back({L"", Capture::readFails, Source::shell, 1, first, false});
    // Every position from either source on both layouts, on the desktop a
    // locking saver is given.
    for (const Layout& layout : kLayouts)
        for (Source source : {Source::shell, Source::registry})
            for (int position = 0; position < 6; ++position)
                cases.push_back({L"Screen-saver", Capture::works, source, position, &layout, false});
    // No wallpaper, or one that cannot be shown: the colour alone.
    for (Source source : {Source::none, Source::damaged, Source::huge, Source::undecodable})
        for (const Layout& layout : kLayouts)
            cases.push_back({L"Winlogon", Capture::noDeviceContext, source, 4, &layout, false});

    for (const Case& c : cases) {
        const std::string what = Describe(c);
        Show(c);
        DesktopPictures pictures(system, c.layout->monitors);
        const DesktopSnapshot primary = pictures.Primary();
        const DesktopSnapshot other = pictures.Of(c.layout->monitors[1].area);
        const bool shown = c.source == Source::shell || c.source == Source::registry;
        const std::uint32_t background = c.source == Source::shell ? kShellBackgroundRow : kDesktopColourRow;
        const bool span = c.position == 5;
        for (int m = 0; m < 2; ++m) {
            const int palette = c.source == Source::shell && m == 1 && !span ? 1 : 0;
            ExpectPicture(m == 0 ? primary : other, c.layout->monitors[m].area, c.captured, background,
                          shown ? &c.layout->placed[c.position][m] : nullptr, palette, c.position == 1,
                          what + (m == 0 ? ", the primary monitor" : ", the other monitor"));
        }
        EXPECT_EQ(desktopAsked, 1) << what;
        // The wallpaper is read once for all monitors, and only when needed.
        EXPECT_EQ(shellAsked, c.captured ? 0 : 1) << what;
        // A picture too large is never decoded.
        if (c.source == Source::huge) {
            EXPECT_EQ(decodes, 0) << what;
        }
    }
}

// A run on the desktop Windows gives a locking saver turns the wallpaper on
// every monitor, blurred as a capture is when the saver locks the computer
// and the blur is ticked.
TEST_F(DesktopPicturesTest, TheRunTurnsTheWallpaperOnEveryMonitorBlurredWhereTheSaverLocks)
{
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    Layout layout = kLayouts[0];
    layout.monitors = {{RECT{0, 0, width, height}, true, "P"},
                       {RECT{width, 0, width + 800, 600}, false, "R"}};
    for (BOOL locks : {FALSE, TRUE}) {
        SCOPED_TRACE(locks ? "a saver that locks" : "a saver that does not lock");
        Show({L"Screen-saver", Capture::works, Source::registry, 2, &layout, false});
        const auto wallpaperSpi = system.systemParametersInfo;
        system.systemParametersInfo = [wallpaperSpi, locks](UINT action, UINT size, PVOID value,
                                                            UINT update) {
            if (action != SPI_GETSCREENSAVESECURE) return wallpaperSpi(action, size, value, update);
            *static_cast<BOOL*>(value) = locks;
            return TRUE;
        };
        Settings settings;
        settings.blurWhenLocked = true;
        FullScreenRun run(settings, system);
        run.Start();
        ASSERT_NE(run.Parts().turningDesktop, nullptr);
        const TurningDesktop& turning = *run.Parts().turningDesktop;
        ASSERT_EQ(turning.OtherMonitors().size(), 1u);
        const TBitmap* const pictures[] = {turning.PrimarySaver().Desktop(),
                                           turning.OtherMonitors()[0].saver->Desktop()};
        const RECT areas[] = {layout.monitors[0].area, layout.monitors[1].area};
        for (int m = 0; m < 2; ++m) {
            ASSERT_NE(pictures[m], nullptr);
            const int w = areas[m].right - areas[m].left, h = areas[m].bottom - areas[m].top;
            ASSERT_EQ(pictures[m]->Width(), w);
            ASSERT_EQ(pictures[m]->Height(), h);
            // Stretched: each quadrant of the monitor in its colour, and the
            // edge between the top two sharp, or blurred into a blend.
            const std::uint32_t red = pictures[m]->Pixel(w / 4, h / 4),
                                green = pictures[m]->Pixel(3 * w / 4, h / 4);
            EXPECT_EQ(red, 0x2828E0u) << "monitor " << m;
            EXPECT_EQ(green, 0x3CC828u) << "monitor " << m;
            const std::uint32_t edge = pictures[m]->Pixel(w / 2, h / 4);
            if (locks)
                EXPECT_TRUE(edge != red && edge != green) << "monitor " << m;
            else
                EXPECT_EQ(edge, green) << "monitor " << m;
        }
    }
}

}  // namespace
