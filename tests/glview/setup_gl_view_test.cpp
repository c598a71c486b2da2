/*
 * Runs the whole start-up check sequence on a real form and a real OpenGL view, while clock,
 * memory, pause and display-mode calls are answered from a FakeSystem. A Session owns the form and
 * the inputs, and Run passes them to SetUpGlView and stores the findings in its slots. Since a
 * failing check leaves its log on the form, the tests compare the captured window pixel by pixel
 * with a picture built by ExpectedLog. Failures in choosing the display mode behave differently:
 * they reach the caller as exceptions and draw nothing. The last test repeats the run with the
 * system's own calls.
 */
#include "glview/setup_gl_view.h"

#include "framework/application.h"
#include "framework/bitmap.h"
#include "framework/canvas.h"
#include "framework/form.h"
#include "framework/graphics.h"
#include "framework/strings.h"
#include "framework/sysutils.h"
#include "tests/glview/taken_pixel_format.h"
#include "tests/support/gl_state.h"
#include "tests/support/gl_window.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The high byte is blue and the low byte red: 0x96C8FF is red 255, green 200, blue 150.
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kPass = 0xFFC8C8;  // pale blue
constexpr TColor kFail = 0x96C8FF;  // pale orange

// What the stand-in system answers, and what it was asked.
struct FakeSystem {
    struct Mode {
        DWORD width, height, bits, frequency;
    };
    std::vector<Mode> modes;
    LONG changeResult = DISP_CHANGE_SUCCESSFUL;
    int enumCalls = 0;
    int changeCalls = 0;
    DEVMODEA changed = {};
    DWORD changeFlags = 0;
    std::vector<std::uint64_t> stamps;
    std::size_t stampsRead = 0;
    int pauses = 0;
    std::uint64_t memory = 0;
};

// The system's own calls, with stand-ins answering from `fake` in the
// entries the checks use.
SystemCalls FakeCalls(FakeSystem& fake)
{
    // Starting from the real calls keeps the entries not replaced below working, so the view still
    // gets a true pixel format and context. The lambdas refer to `fake`, which must therefore
    // outlive the returned calls.
    SystemCalls calls = RealSystemCalls();
    calls.enumDisplaySettings = [&fake](LPCSTR, DWORD index, DEVMODEA* mode) -> BOOL {
        ++fake.enumCalls;
        if (index >= fake.modes.size()) return FALSE;
        const FakeSystem::Mode& m = fake.modes[index];
        mode->dmPelsWidth = m.width;
        mode->dmPelsHeight = m.height;
        mode->dmBitsPerPel = m.bits;
        mode->dmDisplayFrequency = m.frequency;
        mode->dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL | DM_DISPLAYFREQUENCY;
        return TRUE;
    };
    calls.changeDisplaySettings = [&fake](DEVMODEA* mode, DWORD flags) {
        ++fake.changeCalls;
        // The record is copied because the test looks at it after the run has returned.
        fake.changed = *mode;
        fake.changeFlags = flags;
        return fake.changeResult;
    };
    calls.readTimestamp = [&fake]() -> std::uint64_t {
        // One read too many is reported as a failure and answered with 0, instead of indexing past
        // the end of the list.
        if (fake.stampsRead >= fake.stamps.size()) {
            ADD_FAILURE() << "more time-stamp reads than the checks make";
            return 0;
        }
        return fake.stamps[fake.stampsRead++];
    };
    calls.pause = [&fake] { ++fake.pauses; };
    calls.totalPhysicalMemory = [&fake] { return fake.memory; };
    return calls;
}

// The six time-stamp reads of a run: the back-to-back pair, the pause and
// the draw, each measurement carrying the read overhead.
std::vector<std::uint64_t> Stamps(std::uint64_t pauseCycles, std::uint64_t drawCycles)
{
    // The first pair measures only the overhead, 1040 - 1000 = 40. Taking that from the second
    // pair leaves pauseCycles, and from the third drawCycles, so the figures the tests expect come
    // out exact.
    const std::uint64_t overhead = 40;
    return {1000,          1000 + overhead,
            5000,          5000 + pauseCycles + overhead,
            9000000000ull, 9000000000ull + drawCycles + overhead};
}

struct Line {
    int line;
    int x;
    std::string text;
    TColor colour;
};

// The log as it should look: black, with each text in the canvas's default
// font on black at (x, 16 x line).
std::unique_ptr<TBitmap> ExpectedLog(int width, int height, const std::vector<Line>& lines)
{
    auto picture = std::make_unique<TBitmap>();
    picture->SetPixelFormat(pf32bit);
    picture->SetSize(width, height);
    TCanvas* canvas = picture->Canvas();
    canvas->Brush.Color = clBlack;
    canvas->FillRect(RECT{0, 0, width, height});
    for (const Line& l : lines) {
        canvas->Font.Color = l.colour;
        canvas->TextOut(l.x, 16 * l.line, l.text);
    }
    return picture;
}

// One run of the checks on a form of its own (a window's pixel format is
// set once for its life), with a machine that passes the usual minimums:
// 730 MHz, 129 Mb, 1,000,000 triangles per second.
struct Session {
    static constexpr int kWidth = 640, kHeight = 480;

    Session()
    {
        // 733,400,000 cycles in the one-second pause are expected to show as 730 MHz, the lower
        // ten. At 730 MHz the draw's 7,300,000 cycles last 0.01 s, which at 1,000,000 triangles
        // per second means 10,000 triangles; the unrounded clock would give about 1,004,658.
        fake.stamps = Stamps(733400000, 7300000);
        // This is exactly 128 x 1,048,576 bytes, and the tests expect it to be reported as 129 Mb.
        fake.memory = 134217728;
        form = NewForm(kWidth, kHeight);
        requirements.requiredExtensions = {"GL_ARB_multitexture"};
    }
    ~Session()
    {
        // The sentinel is the address of an int, so it has to be released before reset would
        // delete it as a GlView. A real view goes before the form, because its destructor still
        // unbinds the form's resize handler; left to the member's own destruction, it would run
        // after the form was deleted.
        if (view.get() == Sentinel()) view.release();
        view.reset();
        delete form;
    }

    // If SetUpGlView throws, Take is not reached, so the view, the figure and the mode all stay as
    // the test set them.
    bool Run() { return Take(SetUpGlView(form, requirements, mode, FakeCalls(fake))); }

    // What the checks found, in the session's slots: a view or a figure
    // that was not made leaves its slot as it was.
    bool Take(StartupFindings found)
    {
        // The view is taken even when the checks did not pass, because a failure after its
        // construction still hands it over.
        if (found.view) view = std::move(found.view);
        if (found.triangleRate) figure = *found.triangleRate;
        mode = found.mode;
        return found.passed;
    }

    // A slot value that no run stores.
    static GlView* Sentinel()
    {
        // The address of a static object differs from null and from any view on the heap. It is
        // only compared, never dereferenced.
        static int object;
        return reinterpret_cast<GlView*>(&object);
    }

    FakeSystem fake;  // what the checks' system answers, and what they asked of it
    TForm* form = nullptr;
    std::unique_ptr<GlView> view;
    Requirements requirements;
    DisplayMode mode;
    // A negative start value cannot be mistaken for a measured rate, so -7 after a run means that
    // no figure was delivered.
    std::int32_t figure = -7;
};

// The largest texture size and the texture units of this GL implementation.
struct Limits {
    GLint size = 0, units = 0;
};
const Limits& ImplementationLimits()
{
    // The limits are read once and kept for later calls. The first call must come before the
    // test's own run: it makes its own view's context current, and destroying that view leaves no
    // context current.
    static const Limits limits = [] {
        TForm* form = NewForm(64, 64);
        Limits l;
        {
            // The queries need a current context, which the view's constructor provides. The inner
            // block ends the view before the form it sits on is deleted.
            GlView view(form, 1);
            l.size = GLInteger(GL_MAX_TEXTURE_SIZE);
            l.units = GLInteger(0x84E2);  // GL_MAX_TEXTURE_UNITS_ARB
        }
        delete form;
        return l;
    }();
    return limits;
}

// Which 16-pixel line bands of a picture hold text, and in which colours.
struct Band {
    bool text = false, white = false, pass = false, fail = false;
};
Band Scan(const TBitmap& picture, int line, int fromX, int toX)
{
    Band b;
    for (int y = 16 * line; y < 16 * line + 16; ++y)
        for (int x = fromX; x < toX; ++x) {
            const std::uint32_t c = picture.Pixel(x, y);
            // The colours are compared exactly, so a blended pixel at the edge of a letter counts
            // as text but as none of the three colours.
            b.text |= c != 0;
            b.white |= c == kWhite;
            b.pass |= c == kPass;
            b.fail |= c == kFail;
        }
    return b;
}

}  // namespace

TEST(SetUpGlView, EveryCheckPassingKeepsTheViewAndFigureAndDrawsNothing)
{
    Session s;
    // Equality must pass in each comparison; the failing cases further down ask for just one more
    // than the machine has.
    s.requirements.minCpuMHz = 730;  // each minimum equal to the machine's figure
    s.requirements.minRamMB = 129;
    s.requirements.minTextureSize = ImplementationLimits().size;
    s.requirements.minTextureUnits = ImplementationLimits().units;
    s.requirements.minTriangleRate = 1000000;
    s.requirements.requiredExtensions = {"gl_arb_MULTITEXTURE"};  // any letter case
    // The picture is taken before the run, so that the comparison afterwards shows whether any
    // part of the log was left on the form.
    const auto before = Capture(s.form);

    EXPECT_TRUE(s.Run());
    ASSERT_NE(s.view, nullptr);
    EXPECT_EQ(wglGetCurrentContext(), s.view->renderingContext);
    EXPECT_EQ(s.figure, 1000000);
    EXPECT_EQ(s.fake.pauses, 1);
    EXPECT_EQ(s.fake.stampsRead, 6u);
    // The session's default mode stands for the desktop resolution, so the display modes are
    // neither enumerated nor changed.
    EXPECT_EQ(s.fake.enumCalls + s.fake.changeCalls, 0);
    EXPECT_EQ(Difference(*Capture(s.form), *before), "");

    // The attribute state is as before the draw; the model-view matrix keeps
    // the throughput test's camera at (2, 2, 6).
    for (GLenum capability : {GL_LIGHTING, GL_LIGHT0, GL_COLOR_MATERIAL, GL_DEPTH_TEST})
        EXPECT_FALSE(glIsEnabled(capability)) << std::hex << capability;
    // A camera matrix takes the camera's own position to the origin, so (2, 2, 6) mapping to zero
    // shows where the camera stands.
    const auto eye = Transform(CurrentMatrix(GL_MODELVIEW_MATRIX), 2, 2, 6);
    for (double c : eye) EXPECT_NEAR(c, 0.0, 1e-5);
}

TEST(SetUpGlView, FailingClockCheckDrawsLinesOneToFourAndSix)
{
    Session s;
    // One cycle short of 350 MHz. The clock is expected to read 340 MHz, the lower ten, and so to
    // miss the minimum of 350.
    s.fake.stamps = Stamps(349999999, 7300000);
    s.requirements.minCpuMHz = 350;

    EXPECT_FALSE(s.Run());
    EXPECT_NE(s.view, nullptr);  // kept for the host to destroy
    // The clock check ends the run before the triangle rate is measured, so the figure is never
    // delivered.
    EXPECT_EQ(s.figure, -7);
    EXPECT_EQ(s.fake.enumCalls + s.fake.changeCalls, 0);
    EXPECT_EQ(s.form->ClientWidth(), Session::kWidth);

    const auto shown = Capture(s.form);
    for (int line = 0; line < Session::kHeight / 16; ++line) {
        const bool text = line >= 1 && line <= 6 && line != 5;
        EXPECT_EQ(Scan(*shown, line, 0, Session::kWidth).text, text) << "line " << line;
    }
    for (int line : {1, 2, 3}) {
        EXPECT_TRUE(Scan(*shown, line, 0, 400).white) << line;
        EXPECT_FALSE(Scan(*shown, line, 0, Session::kWidth).fail) << line;
    }
    // Values start at x = 400, so splitting the band there separates the white label from the
    // coloured value.
    const Band label = Scan(*shown, 4, 0, 400), value = Scan(*shown, 4, 400, Session::kWidth),
               exception = Scan(*shown, 6, 0, Session::kWidth);
    EXPECT_TRUE(label.white);
    EXPECT_FALSE(label.fail);
    EXPECT_TRUE(value.fail);
    EXPECT_FALSE(value.pass || value.white);
    EXPECT_TRUE(exception.fail);
    EXPECT_FALSE(exception.white || exception.pass);

    const auto expected = ExpectedLog(Session::kWidth, Session::kHeight,
                                      {{1, 16, "Using desktop resolution", kWhite},
                                       {2, 16, "Initializing OpenGL...", kWhite},
                                       {3, 16, "Detecting Hardware...", kWhite},
                                       {4, 16, "CPU", kWhite},
                                       {4, 400, "340 MHz", kFail},
                                       {6, 16, "Exception: You need a faster CPU!", kFail}});
    EXPECT_EQ(Difference(*shown, *expected), "");
}

TEST(SetUpGlView, ViewFailureLogsItsMessageAndLeavesTheSlot)
{
    Session s;
    // A window's pixel format can be set only once, so taking it first makes the view's
    // constructor raise.
    TakePixelFormat(s.form);
    // With the sentinel in the slot, a run that wrongly delivered a view would be noticed, whereas
    // an empty slot would only show that no view was there.
    s.view.reset(Session::Sentinel());

    EXPECT_FALSE(s.Run());
    EXPECT_EQ(s.view.get(), Session::Sentinel());
    EXPECT_EQ(s.figure, -7);
    EXPECT_EQ(s.fake.pauses, 0);
    EXPECT_EQ(s.fake.stampsRead, 0u);
    const auto expected = ExpectedLog(Session::kWidth, Session::kHeight,
                                      {{1, 16, "Using desktop resolution", kWhite},
                                       {2, 16, "Initializing OpenGL...", kWhite},
                                       {4, 16, "Exception: SetPixelFormat failed", kFail}});
    EXPECT_EQ(Difference(*Capture(s.form), *expected), "");
}

TEST(SetUpGlView, TheFirstFailingCheckEndsTheLog)
{
    const Limits limits = ImplementationLimits();
    const std::string size = std::to_string(limits.size) + "x" + std::to_string(limits.size);
    const std::string units = std::to_string(limits.units);
    const std::vector<Line> upToSpecs = {
        {7, 16, "Checking required extensions...", kWhite},
        {8, 48, "GL_ARB_multitexture", kWhite},
        {8, 400, "ok", kPass},
        {9, 16, "Checking required specs...", kWhite},
    };
    struct Case {
        const char* name;
        std::function<void(Requirements&)> require;
        std::vector<Line> lines;  // after the OpenGL line, or from "RAM" on when it has none
        // False only for the memory case, whose run ends before the OpenGL line is written. Its
        // own lines therefore bring the failing RAM row, which the loop adds as passing for the
        // others.
        bool openGLLine;
        std::int32_t figure;
    };
    auto join = [](std::vector<Line> a, const std::vector<Line>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {"memory",
         [](Requirements& r) { r.minRamMB = 130; },
         {{5, 16, "RAM", kWhite}, {5, 400, "129 Mb", kFail}, {7, 16, "Exception: You need more RAM!", kFail}},
         false,
         -7},
        {"extension",
         [](Requirements& r) {
             // The first name passes and is logged in the letter case it was asked in. The second
             // fails and ends the run, so the third must not appear in the log.
             r.requiredExtensions = {"gl_arb_MULTITEXTURE", "GL_KESTRUNE_absent", "GL_EXT_never_reached"};
         },
         {{7, 16, "Checking required extensions...", kWhite},
          {8, 48, "gl_arb_MULTITEXTURE", kWhite},
          {8, 400, "ok", kPass},
          {9, 48, "GL_KESTRUNE_absent", kWhite},
          {9, 400, "failed", kFail},
          {11, 16, "Exception: You need a new Graphics Card!", kFail}},
         true,
         -7},
        {"texture size",
         [&](Requirements& r) {
             r.requiredExtensions.clear();  // no entries: only the heading
             r.minTextureSize = limits.size + 1;
         },
         {{7, 16, "Checking required extensions...", kWhite},
          {8, 16, "Checking required specs...", kWhite},
          {9, 16, "Max Texture Size", kWhite},
          {9, 400, size, kFail},
          {11, 16, "Exception: You need a new Graphics Card!", kFail}},
         true,
         -7},
        {"texture units",
         [&](Requirements& r) {
             r.minTextureSize = limits.size;
             r.minTextureUnits = limits.units + 1;
         },
         join(upToSpecs, {{10, 16, "Max Texture Size", kWhite},
                          {10, 400, size, kPass},
                          {11, 16, "Texture Units", kWhite},
                          {11, 400, units, kFail},
                          {13, 16, "Exception: You need a new Graphics Card!", kFail}}),
         true, -7},
        {"throughput",
         [&](Requirements& r) {
             r.minTextureUnits = limits.units;
             // One more than the measured 1,000,000. This is the one failing case that still
             // delivers a figure, because the rate is known before it is compared.
             r.minTriangleRate = 1000001;
         },
         join(upToSpecs, {{10, 16, "Max Texture Size", kWhite},
                          {10, 400, size, kPass},
                          {11, 16, "Texture Units", kWhite},
                          {11, 400, units, kPass},
                          {12, 16, "Testing graphics performance...", kWhite},
                          {13, 16, "K Triangles/sec", kWhite},
                          {13, 400, "1000000", kFail},
                          {15, 16, "Exception: You need a faster Graphics Card!", kFail}}),
         true, 1000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new form, since the previous view has already fixed its window's pixel
        // format.
        Session s;
        s.requirements.minCpuMHz = 730;
        s.requirements.minRamMB = 129;
        c.require(s.requirements);

        EXPECT_FALSE(s.Run());
        // The OpenGL line below reads the strings through this pointer, so a missing view has to
        // end the test here.
        ASSERT_NE(s.view, nullptr);
        EXPECT_EQ(s.figure, c.figure);
        std::vector<Line> lines = {{1, 16, "Using desktop resolution", kWhite},
                                   {2, 16, "Initializing OpenGL...", kWhite},
                                   {3, 16, "Detecting Hardware...", kWhite},
                                   {4, 16, "CPU", kWhite},
                                   {4, 400, "730 MHz", kPass}};
        if (c.openGLLine) {
            lines.push_back({5, 16, "RAM", kWhite});
            lines.push_back({5, 400, "129 Mb", kPass});
            const GlView& v = *s.view;
            lines.push_back(
                {6, 16, "OpenGL " + v.glVersion + " (" + v.glRenderer + " " + v.glVendor + ")", kWhite});
        }
        lines = join(lines, c.lines);
        EXPECT_EQ(Difference(*Capture(s.form), *ExpectedLog(Session::kWidth, Session::kHeight, lines)), "");
    }
}

TEST(SetUpGlView, ChosenModeIsFoundSetAndReported)
{
    // `set` is the row handed to the system and `reported` is what the caller gets back, and they
    // can differ. Asked for 24 bits at 85 Hz, the search falls back to the first row of that size,
    // 16 bits at 70 Hz, but reports 60 Hz.
    struct Case {
        DisplayMode asked;
        FakeSystem::Mode set;
        DisplayMode reported;
        const char* line;
    } cases[] = {
        {{1024, 768, 32, 75}, {1024, 768, 32, 75}, {1024, 768, 32, 75}, "Resolution set to 1024x768x32x75"},
        {{1024, 768, 32, 0}, {1024, 768, 32, 75}, {1024, 768, 32, 60}, "Resolution set to 1024x768x32x60"},
        {{1024, 768, 24, 85}, {1024, 768, 16, 70}, {1024, 768, 16, 60}, "Resolution set to 1024x768x16x60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Session s;
        s.fake.modes = {{800, 600, 32, 60}, {1024, 768, 16, 70}, {1024, 768, 32, 75}};
        // With zero pause cycles the third and fourth reads differ by the overhead alone, 5040 -
        // 5000 - 40 = 0, hence the "0 MHz" in the log.
        s.fake.stamps = Stamps(0, 0);  // a failing clock check shows the log
        s.requirements.minCpuMHz = 10;
        s.mode = c.asked;

        EXPECT_FALSE(s.Run());
        ASSERT_EQ(s.fake.changeCalls, 1);
        EXPECT_EQ(s.fake.changeFlags, DWORD(CDS_FULLSCREEN));
        // The record as enumerated, whatever the DisplayMode says now.
        EXPECT_EQ(s.fake.changed.dmPelsWidth, c.set.width);
        EXPECT_EQ(s.fake.changed.dmPelsHeight, c.set.height);
        EXPECT_EQ(s.fake.changed.dmBitsPerPel, c.set.bits);
        EXPECT_EQ(s.fake.changed.dmDisplayFrequency, c.set.frequency);
        EXPECT_EQ(s.fake.changed.dmFields,
                  DWORD(DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL | DM_DISPLAYFREQUENCY));
        EXPECT_EQ(s.mode.bitsPerPel, c.reported.bitsPerPel);
        EXPECT_EQ(s.mode.displayFrequency, c.reported.displayFrequency);
        // The form takes the size of the chosen mode, although the faked change leaves the real
        // display as it is.
        EXPECT_EQ(s.form->Width(), 1024);
        EXPECT_EQ(s.form->Height(), 768);

        // The log keeps the form's size at entry.
        const auto expected = ExpectedLog(Session::kWidth, Session::kHeight,
                                          {{1, 16, c.line, kWhite},
                                           {2, 16, "Initializing OpenGL...", kWhite},
                                           {3, 16, "Detecting Hardware...", kWhite},
                                           {4, 16, "CPU", kWhite},
                                           {4, 400, "0 MHz", kFail},
                                           {6, 16, "Exception: You need a faster CPU!", kFail}});
        // The form is now larger than the log, so only the top-left 640 x 480 pixels are compared.
        EXPECT_EQ(Difference(*Capture(s.form, Session::kWidth, Session::kHeight), *expected), "");
    }
}

TEST(SetUpGlView, ModeFailuresReachTheCallerWithNothingDrawn)
{
    // `changes` counts the attempts to switch the display: none when the search finds no row, one
    // when the system refuses. The last case asks for 32 bits and is offered only 16, which the
    // size-only pass accepts, so the switch is still attempted.
    struct Case {
        std::vector<FakeSystem::Mode> modes;
        LONG changeResult;
        int changes;
        const char* message;
    } cases[] = {
        {{{800, 600, 32, 60}, {1280, 768, 32, 60}},
         DISP_CHANGE_SUCCESSFUL,
         0,
         "Selected resolution not found!"},
        {{}, DISP_CHANGE_SUCCESSFUL, 0, "Selected resolution not found!"},
        {{{1024, 768, 32, 60}}, DISP_CHANGE_FAILED, 1, "Change resolution failed!"},
        {{{1024, 768, 16, 60}}, DISP_CHANGE_BADMODE, 1, "Change resolution failed!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Session s;
        s.fake.modes = c.modes;
        s.fake.changeResult = c.changeResult;
        s.mode = {1024, 768, 32, 60};
        s.view.reset(Session::Sentinel());
        s.requirements.minCpuMHz = 100000;  // would fail, were the checks reached
        const auto before = Capture(s.form);

        try {
            s.Run();
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        // The exception skipped Take, so the sentinel and the -7 are still in place. Zero
        // time-stamp reads show that the checks were never started.
        EXPECT_EQ(s.view.get(), Session::Sentinel());
        EXPECT_EQ(s.figure, -7);
        EXPECT_EQ(s.fake.changeCalls, c.changes);
        EXPECT_EQ(s.fake.stampsRead, 0u);
        EXPECT_EQ(s.form->Width(), Session::kWidth);
        EXPECT_EQ(s.form->Height(), Session::kHeight);
        // Pending messages are handled first, so that a log painted only on a later repaint would
        // show up in the comparison too.
        Application->ProcessMessages();
        EXPECT_EQ(Difference(*Capture(s.form), *before), "");
    }
}

// The system's own clock, memory and time-stamp counter, over the real
// one-second pause, on the desktop's mode.
TEST(SetUpGlView, SystemMeasurementsQualifyThisMachine)
{
    Session s;
    s.requirements.minCpuMHz = 100;
    s.requirements.minRamMB = 64;
    s.requirements.minTextureSize = 512;
    s.requirements.minTextureUnits = 2;
    s.requirements.minTriangleRate = 1;

    const DWORD start = GetTickCount();
    // This calls SetUpGlView directly because Run would pass the faked calls. The default mode
    // keeps the desktop resolution, so the real display is not switched.
    EXPECT_TRUE(s.Take(SetUpGlView(s.form, s.requirements, s.mode, RealSystemCalls())));
    // GetTickCount advances in steps of 10 to 16 ms, so a full second may read slightly short of
    // 1000. The unsigned subtraction stays right if the counter wraps during the run.
    EXPECT_GE(GetTickCount() - start, 990u);
    EXPECT_GT(s.figure, 0);
    EXPECT_EQ(s.fake.stampsRead, 0u);
}
