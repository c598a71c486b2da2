// The start-up checks. Each step writes a line into the status log; the
// first failing check raises, the handler at the end logs its message, and
// only then does the log reach the form.
#include "glview/setup_gl_view.h"

#include "framework/application.h"
#include "framework/canvas.h"
#include "framework/strings.h"
#include "framework/sysutils.h"
#include "glview/extension_names.h"
#include "glview/multitexture.h"
#include "glview/startup_figures.h"
#include "glview/status_log.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <string>
#include <vector>

namespace {

// Switches to the chosen mode and sizes the control to it; a width of 0 or
// less keeps the desktop's mode.
void SetDisplayMode(TForm* control, DisplayMode& mode, const SystemCalls& system)
{
    if (mode.pelsWidth <= 0) return;
    DEVMODEA found = FindDisplayMode(mode, system.enumDisplaySettings);
    // The record as enumerated: its own depth and frequency are what is set,
    // whatever the DisplayMode now says.
    if (system.changeDisplaySettings(&found, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL)
        throw Exception("Change resolution failed!");
    control->SetWidth(mode.pelsWidth);
    control->SetHeight(mode.pelsHeight);
}

// A label and its value on one line; raises `failure` when the value is
// below its minimum.
void Check(StatusLog& log, const char* label, const std::string& value, bool passes, const char* failure)
{
    log.Write(StatusLog::kLabelX, label, StatusLog::kTextColour);
    log.Value(value, passes ? StatusLog::kPassColour : StatusLog::kFailColour);
    if (!passes) throw Exception(failure);
}

void CheckExtensions(StatusLog& log, const std::vector<std::string>& required, const TStrings& available)
{
    log.Heading("Checking required extensions...");
    for (const std::string& name : required) {
        log.Write(StatusLog::kNameX, name, StatusLog::kTextColour);
        if (!HasExtension(available, name)) {
            log.Value("failed", StatusLog::kFailColour);
            throw Exception("You need a new Graphics Card!");
        }
        log.Value("ok", StatusLog::kPassColour);
        Application->ProcessMessages();
    }
}

void CheckSpecs(StatusLog& log, const Requirements& requirements)
{
    log.Heading("Checking required specs...");

    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    Check(log, "Max Texture Size", Format("%dx%d", int(size), int(size)),
          MeetsMinimum(size, requirements.minTextureSize), "You need a new Graphics Card!");

    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS_ARB, &units);
    Check(log, "Texture Units", Format("%d", int(units)), MeetsMinimum(units, requirements.minTextureUnits),
          "You need a new Graphics Card!");
}

// 10,000 lit, coloured triangles in one immediate-mode block, finished
// before returning. All attribute groups are restored; the model-view
// matrix keeps the test's camera.
void DrawThroughputTriangles()
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(2, 2, 6, 0, 0, 0, 0, 1, 0);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < 10000; ++i) {
        const float t = float(i * 0.0001);
        glColor3f(1, 0, 0);
        glNormal3f(1, 0, 0);
        glVertex3f(-2 * t, 0, t);
        glColor3f(0, 1, 0);
        glNormal3f(0, 1, 0);
        glVertex3f(1 - 2 * t, 0, 0);
        glColor3f(0, 0, 1);
        glNormal3f(0, 0, 1);
        glVertex3f(1 - 2 * t, 1 + t, 1 - t);
    }
    glEnd();
    glPopAttrib();
    glFinish();
}

void Measure(StatusLog& log, const GlView& view, const Requirements& requirements,
             std::optional<std::int32_t>& figure, const SystemCalls& system)
{
    log.Heading("Detecting Hardware...");
    Application->ProcessMessages();

    const std::uint64_t firstRead = system.readTimestamp();
    const std::uint64_t overhead = ElapsedCycles(firstRead, system.readTimestamp(), 0);

    const std::uint64_t pauseStart = system.readTimestamp();
    system.pause();
    const std::uint64_t pauseEnd = system.readTimestamp();
    const std::uint32_t clock = ClockFigure(ElapsedCycles(pauseStart, pauseEnd, overhead));
    Check(log, "CPU", Format("%u MHz", unsigned(clock)),
          MeetsMinimum(std::int32_t(clock), requirements.minCpuMHz), "You need a faster CPU!");
    Application->ProcessMessages();

    const std::int32_t memory = MemoryFigure(system.totalPhysicalMemory());
    Check(log, "RAM", Format("%d Mb", int(memory)), MeetsMinimum(memory, requirements.minRamMB),
          "You need more RAM!");
    Application->ProcessMessages();

    log.Heading("OpenGL " + view.glVersion + " (" + view.glRenderer + " " + view.glVendor + ")");

    CheckExtensions(log, requirements.requiredExtensions, *view.extensionList);
    CheckSpecs(log, requirements);

    log.Heading("Testing graphics performance...");
    const std::uint64_t drawStart = system.readTimestamp();
    DrawThroughputTriangles();
    const std::uint64_t drawEnd = system.readTimestamp();
    figure = TriangleFigure(ElapsedCycles(drawStart, drawEnd, overhead), clock);
    Check(log, "K Triangles/sec", Format("%d", int(*figure)),
          MeetsMinimum(*figure, requirements.minTriangleRate), "You need a faster Graphics Card!");
}

}  // namespace

StartupFindings SetUpGlView(TForm* control, const Requirements& requirements, const DisplayMode& mode,
                            const SystemCalls& system)
{
    StatusLog log(control->Width(), control->Height(), control->ClientRect());
    StartupFindings found;
    found.mode = mode;

    SetDisplayMode(control, found.mode, system);
    Application->ProcessMessages();
    log.Heading(ModeLine(found.mode));

    log.Heading("Initializing OpenGL...");
    found.passed = true;
    try {
        found.view = std::make_unique<GlView>(control, 1, system);
        // From the primary view's context, whose entry points the intro calls.
        LoadMultitexture(system.getProcAddress);
        Measure(log, *found.view, requirements, found.triangleRate, system);
    } catch (const Exception& e) {
        log.Advance();
        log.Write(StatusLog::kLabelX, "Exception: " + e.Message(), StatusLog::kFailColour);
        log.Advance();
        found.passed = false;
    }

    if (!found.passed) control->Canvas()->Draw(0, 0, *log.Render());
    return found;
}
