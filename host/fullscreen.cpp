/*
 * Takes a full-screen run from its form to a covered screen with a Saver ready to draw.
 * StartFullScreen collects what it makes in the form's RunState: the desktop picture and the
 * covers, then the maximized window, then the view that the checks fill in. When they pass, idle
 * calls go to AppIdle and MakeSaver builds on that view; otherwise the stop timer is enabled.
 * RequestClose can arrive while the checks run, so its flag is read as soon as they return.
 */
#include "host/fullscreen.h"

#include "framework/application.h"
#include "framework/control.h"
#include "framework/files.h"
#include "framework/form.h"
#include "framework/strings.h"
#include "framework/sysutils.h"
#include "glview/setup_gl_view.h"
#include "host/desktop_capture.h"
#include "host/kestrunef.h"
#include "host/monitor_covers.h"
#include "module/saver_module.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

Requirements RaiseRequirements(Requirements requirements)
{
    // Limits are only ever raised: a module asking for 4 units keeps 4, one asking for 1 gets 2.
    if (requirements.minTextureUnits < 2) requirements.minTextureUnits = 2;
    if (requirements.minTextureSize < 512) requirements.minTextureSize = 512;
    std::vector<std::string>& extensions = requirements.requiredExtensions;
    const char* const multitexture = "GL_ARB_multitexture";
    if (std::none_of(extensions.begin(), extensions.end(),
                     [&](const std::string& name) { return SameTextLocale(name, multitexture); }))
        extensions.push_back(multitexture);
    return requirements;
}

// With 3 rows in the table, item 3 gives row 2, while items -1 and 4 both fall back to
// defaultMode.
DisplayMode SelectedDisplayMode(const RunState& run, int itemIndex)
{
    if (itemIndex > 0 && itemIndex <= int(run.ModeTable.size())) return run.ModeTable[size_t(itemIndex) - 1];
    return run.defaultMode;
}

void RequestClose(TForm1& form)
{
    form.run.closeRequested = true;
    form.Close();
}

namespace {

// The Saver with the view, the desktop, the measured figure and, when there
// is one, the module's data file.
std::unique_ptr<Saver> MakeSaver(RunState& run, std::int32_t triangleRate)
{
    std::srand(unsigned(std::time(nullptr)));
    std::unique_ptr<DatFile> dataFile;
    const std::string dataFileName = SaverName() + ".dat";
    // A file that exists is loaded even when the module does not need it; a missing one raises
    // only when it does.
    if (FileExists(dataFileName))
        dataFile = std::make_unique<DatFile>(dataFileName);
    else if (SaverNeedsDataFile())
        throw Exception("Can't find " + dataFileName);
    return std::make_unique<Saver>(*run.mainView, *run.desktopBitmap, run.desktopAspect, triangleRate,
                                   std::move(dataFile), run.system.tickCount);
}

}  // namespace

void StartFullScreen(TForm1& form)
{
    RunState& run = form.run;
    // The capture comes before the covers and the window are shown, or it would picture them
    // instead of the desktop.
    if (SaverUsesDesktop()) {
        DesktopSnapshot desktop = CaptureDesktop();
        run.desktopBitmap = std::move(desktop.bitmap);
        run.desktopAspect = desktop.aspect;
    }
    run.monitorCovers = CoverOtherMonitors(form, run.system.monitors());

    SetPriorityClass(GetCurrentProcess(), HIGH_PRIORITY_CLASS);

    form.SetWindowState(wsMaximized);
    form.SetBorderStyle(bsNone);
    form.SetCursor(crNone);
    form.Show();
    // The form's key and mouse handlers ignore input until this is set.
    run.fullScreenRun = true;

    std::int32_t triangleRate = 0;
    const Requirements requirements = RaiseRequirements(SaverRequirements());

    DisplayMode mode = SelectedDisplayMode(run, form.res->ItemIndex());
    // Marked before the checks can change the mode, so that whatever raises
    // after the change (the status log, the canvas, an allocation) still
    // has it restored at teardown.
    run.displayModeChanged = mode.pelsWidth > 0;
    const bool passed = SetUpGlView(run.mainView, &form, requirements, mode, &triangleRate, run.system);

    if (run.closeRequested) {
        // Input came while the checks ran, before the form was the main one.
        Application->Terminate();
        return;
    }

    if (passed) {
        Application->OnIdle = [&form](TObject* sender, bool& done) { form.AppIdle(sender, done); };
        form.SetCaption("Kestrune, " + run.mainView->glRenderer);
        run.activeSaver = MakeSaver(run, triangleRate);
    } else {
        // No idle handler is set here, so nothing is drawn; input can still close the window, as
        // fullScreenRun is already true.
        form.SetFocus();
        SetForegroundWindow(form.Handle());
        form.stop->SetEnabled(true);
    }
}
