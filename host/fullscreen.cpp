#include "host/fullscreen.h"

#include "framework/application.h"
#include "framework/bitmap.h"
#include "framework/control.h"
#include "framework/files.h"
#include "framework/form.h"
#include "framework/strings.h"
#include "framework/sysutils.h"
#include "glview/setup_glv.h"
#include "host/desktop_capture.h"
#include "host/host_calls.h"
#include "host/host_state.h"
#include "host/kestrunef.h"
#include "module/saver.h"

#include <cstdlib>
#include <ctime>
#include <memory>

TBitmap* (*captureDesktop)() = CaptureDesktop;
std::vector<DisplayMonitor> (*displayMonitors)() = SystemMonitors;
const StartupSystem* startupSystem = &SystemStartup();

void RaiseRequirements(Requirements& requirements)
{
    if (requirements.minTextureUnits < 2) requirements.minTextureUnits = 2;
    if (requirements.minTextureSize < 512) requirements.minTextureSize = 512;
    if (requirements.requiredExtensions->IndexOf("GL_ARB_multitexture") < 0)
        requirements.requiredExtensions->Add("GL_ARB_multitexture");
}

DisplayMode SelectedDisplayMode(int itemIndex)
{
    if (itemIndex > 0 && itemIndex <= kModeTableRows) return ModeTable[itemIndex - 1];
    return defaultMode;
}

void RequestClose(TForm1& form)
{
    closeRequested = 1;
    form.Close();
}

namespace {

// The Saver with the view, the desktop, a quadric, the measured figure and,
// when there is one, the module's data file.
std::unique_ptr<Saver> MakeSaver(std::int32_t triangleRate)
{
    auto saver = std::make_unique<Saver>();
    std::srand(unsigned(std::time(nullptr)));
    saver->glView = mainView;
    saver->deskBitmap = desktopBitmap;
    saver->quadric = gluNewQuadric();
    saver->triangleRate = triangleRate;

    const std::string dataFileName = SaverName() + ".dat";
    if (FileExists(dataFileName)) saver->dataFile = new DatFile(dataFileName);
    else if (SaverNeedsDataFile()) throw Exception("Can't find " + dataFileName);
    return saver;
}

}  // namespace

void StartFullScreen(TForm1& form)
{
    if (SaverUsesDesktop()) desktopBitmap = captureDesktop();
    monitorCovers = CoverOtherMonitors(form, displayMonitors());

    SetPriorityClass(GetCurrentProcess(), HIGH_PRIORITY_CLASS);

    form.SetWindowState(wsMaximized);
    form.SetBorderStyle(bsNone);
    form.SetCursor(crNone);
    form.Show();
    fullScreenRun = 1;

    std::int32_t triangleRate = 0;
    TStringList requiredExtensions;
    Requirements requirements;
    requirements.requiredExtensions = &requiredExtensions;
    SaverRequirements(requirements);
    RaiseRequirements(requirements);

    DisplayMode mode = SelectedDisplayMode(form.res->ItemIndex());
    // Marked before the checks can change the mode, so that whatever raises
    // after the change (the status log, the canvas, an allocation) still
    // has it restored at teardown.
    displayModeChanged = mode.pelsWidth > 0;
    const bool passed = SetupGLV(&mainView, &form, requirements, mode, &triangleRate, *startupSystem);

    if (closeRequested) {
        // Input came while the checks ran, before the form was the main one.
        Application->Terminate();
        return;
    }

    if (passed) {
        Application->OnIdle = [&form](TObject* sender, bool& done) { form.AppIdle(sender, done); };
        form.SetCaption("Kestrune, " + mainView->glRenderer);
        activeSaver = MakeSaver(triangleRate).release();
    } else {
        form.SetFocus();
        SetForegroundWindow(form.Handle());
        form.stop->SetEnabled(true);
    }
}
