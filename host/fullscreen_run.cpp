#include "host/fullscreen_run.h"

#include "framework/application.h"
#include "framework/control.h"
#include "framework/sysutils.h"
#include "glview/setup_gl_view.h"
#include "host/desktop_capture.h"
#include "host/display_modes.h"
#include "host/form_design.h"
#include "host/locked_screen.h"
#include "host/module_data_file.h"
#include "host/monitor_covers.h"
#include "host/start_requirements.h"
#include "module/saver_module.h"

#include <algorithm>
#include <cstdlib>

LeaveScreen::~LeaveScreen()
{
    window_.Hide();
    if (Application) Application->Minimize();
}

FullScreenRun::FullScreenRun(const Settings& settings, const SystemCalls& system, RunInstruments instruments)
    : system_(system), instruments_(std::move(instruments)),
      mode_(SelectedDisplayMode(ListDisplayModes(system.enumDisplaySettings), settings.resolution)),
      blurDesktop_(settings.blurWhenLocked && ScreenSaverLocks(system))
{
    TForm& window = *(parts_.window = std::make_unique<TForm>(nullptr));
    ApplyFormDesign(window);
    window.OnKeyDown = [this](TObject*, WORD&, TShiftState) { EndOnInput(); };
    window.OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { EndOnInput(); };
    window.OnMouseMove = [this](TObject*, TShiftState, int, int) { CountMouseMove(); };
    // A mode change moves the other monitors, whose windows follow, and may
    // change the refresh rate.
    window.OnDisplayChange = [this](TObject*) {
        FollowMonitors();
        if (parts_.pacer) FollowPace();
    };
    window.OnMachineEvent = [this](UINT message, WPARAM wParam, LPARAM lParam) {
        FollowMachine(message, wParam, lParam);
    };

    parts_.leaveScreen.emplace(window);
    parts_.stopTimer = std::make_unique<TTimer>(nullptr);
    parts_.stopTimer->SetEnabled(false);
    parts_.stopTimer->SetInterval(30000);
    parts_.stopTimer->OnTimer = [this](TObject*) { parts_.window->Close(); };
}

void FullScreenRun::Start()
{
    TForm& window = *parts_.window;
    float desktopAspect = 4.0f / 3.0f;
    const std::vector<DisplayMonitor> monitors = system_.monitors();
    if (SaverUsesDesktop()) {
        DesktopSnapshot desktop = CaptureDesktop(system_);
        parts_.desktopPicture = std::move(desktop.bitmap);
        desktopAspect = desktop.aspect;
        for (const DisplayMonitor& monitor : monitors)
            if (!monitor.primary) parts_.monitorPictures.push_back(CaptureMonitor(system_, monitor.area));
    }
    parts_.covers = CoverOtherMonitors(window, monitors);
    for (const DisplayMonitor& monitor : monitors)
        if (!monitor.primary) parts_.coverDevices.push_back(monitor.device);

    system_.setPriorityClass(GetCurrentProcess(), HIGH_PRIORITY_CLASS);

    window.SetWindowState(wsMaximized);
    window.SetBorderStyle(bsNone);
    window.SetCursor(crNone);
    window.Show();
    inputEndsRun_ = true;

    const Requirements requirements = RaiseRequirements(SaverRequirements());

    // Made before the checks can change the mode, so that whatever raises
    // after the change (the status log, the canvas, an allocation) still
    // has it restored.
    if (mode_.pelsWidth > 0) parts_.modeChange.emplace(system_);
    StartupFindings found = SetUpGlView(&window, requirements, mode_, system_);
    parts_.view = std::move(found.view);
    // A run that made a view puts the display's own mode back at its end.
    if (parts_.view && !parts_.modeChange) parts_.modeChange.emplace(system_);

    // Input while the checks ran closed the main form: the loop ends before
    // it begins, and nothing more is made.
    if (Application->Terminated()) return;

    if (found.passed) {
        window.SetCaption("Kestrune, " + parts_.view->glRenderer);
        if (!parts_.monitorPictures.empty()) {
            parts_.monitorViews = MakeCoverViews(parts_.covers, system_);
            parts_.view->MakeCurrent();
        }
        parts_.intro = std::make_unique<LogoIntro>(parts_.view.get(), system_.tickCount, system_.randomSeed);
        // The module's random numbers are seeded as its Savers are made.
        std::srand(system_.randomSeed());
        std::unique_ptr<DatFile> dataFile = ReadModuleDataFile();
        // The computer locks only as the saver ends: until then nobody who
        // passes reads the user's desktop.
        if (blurDesktop_) {
            if (parts_.desktopPicture) BlurUnreadable(*parts_.desktopPicture);
            for (DesktopSnapshot& picture : parts_.monitorPictures) BlurUnreadable(*picture.bitmap);
        }
        // Each Saver takes its picture: once it has made it a texture, the
        // GL holds the only copy.
        std::vector<MonitorPicture> others;
        for (std::size_t i = 0; i < parts_.monitorViews.size(); ++i) {
            DesktopSnapshot& picture = parts_.monitorPictures[i];
            if (GlView* const view = parts_.monitorViews[i].get())
                others.push_back({view, std::move(picture.bitmap), picture.aspect});
            picture.bitmap.reset();
        }
        parts_.turningDesktop = std::make_unique<TurningDesktop>(
            MonitorPicture{parts_.view.get(), std::move(parts_.desktopPicture), desktopAspect},
            std::move(others), found.triangleRate.value_or(0), std::move(dataFile), system_.tickCount);
        // One swap waits for the refresh at most, the primary view's: the
        // other views' swaps go at once.
        for (const std::unique_ptr<GlView>& view : parts_.monitorViews) {
            if (!view) continue;
            view->MakeCurrent();
            system_.setSwapInterval(0);
        }
        parts_.view->MakeCurrent();
        if (instruments_.unpaced)
            system_.setSwapInterval(0);
        else
            parts_.pacer = std::make_unique<FramePacer>(system_, RefreshRate(system_));
        parts_.machineEvents.emplace(system_, window.Handle());
        parts_.idle = std::make_unique<IdleWork>([this](TObject*, bool& done) { Idle(done); });
    } else {
        window.SetFocus();
        SetForegroundWindow(window.Handle());
        parts_.stopTimer->SetEnabled(true);
    }
}

void FullScreenRun::Idle(bool& done)
{
    Effect* const sequence[] = {parts_.intro.get(), parts_.turningDesktop.get()};
    // Nothing is drawn that nobody can see: the loop just waits for
    // messages. The turning desktop never ends; were it to, the run would
    // just wait as well.
    done = !Shown(machine_) || playing_ == std::size(sequence);
    if (done) return;
    if (parts_.pacer && !parts_.pacer->FrameDue()) return;
    try {
        Effect& effect = *sequence[playing_];
        if (!started_) {
            if (playing_ == 0) {
                parts_.window->SetFocus();
                SetForegroundWindow(parts_.window->Handle());
            }
            effect.Start();
            started_ = true;
        }
        if (!effect.Frame()) {
            ++playing_;
            started_ = false;
            return;
        }
        if (parts_.pacer) parts_.pacer->FrameShown();
        if (instruments_.frameShown) instruments_.frameShown(playing_);
    } catch (const std::exception& e) {
        // An effect that fails would fail again on every idle: show the
        // error once and end the run.
        parts_.idle->Stop();
        Application->HandleException(ExceptionFrom(e));
        parts_.window->Close();
    }
}

void FullScreenRun::FollowMachine(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int refreshes = RefreshesPerFrame(machine_);
    machine_ = AfterMachineEvent(machine_, message, wParam, lParam);
    if (parts_.pacer && RefreshesPerFrame(machine_) != refreshes) FollowPace();
}

void FullScreenRun::FollowMonitors()
{
    const std::vector<DisplayMonitor> monitors = system_.monitors();
    for (std::size_t i = parts_.covers.size(); i-- > 0;) {
        if (OtherMonitorNamed(monitors, parts_.coverDevices[i])) continue;
        // Its Saver goes while its view's context is current, then its
        // view, its picture and its window.
        if (i < parts_.monitorViews.size()) {
            if (parts_.monitorViews[i] && parts_.turningDesktop)
                parts_.turningDesktop->ForgetMonitor(*parts_.monitorViews[i]);
            parts_.monitorViews.erase(parts_.monitorViews.begin() + std::ptrdiff_t(i));
        }
        if (i < parts_.monitorPictures.size())
            parts_.monitorPictures.erase(parts_.monitorPictures.begin() + std::ptrdiff_t(i));
        parts_.covers.erase(parts_.covers.begin() + std::ptrdiff_t(i));
        parts_.coverDevices.erase(parts_.coverDevices.begin() + std::ptrdiff_t(i));
    }
    for (const DisplayMonitor& monitor : monitors) {
        if (monitor.primary || std::find(parts_.coverDevices.begin(), parts_.coverDevices.end(),
                                         monitor.device) != parts_.coverDevices.end())
            continue;
        parts_.covers.push_back(CoverMonitor(*parts_.window, monitor));
        parts_.coverDevices.push_back(monitor.device);
        // No picture, and no view: it stays black.
        if (!parts_.monitorPictures.empty()) parts_.monitorPictures.push_back({nullptr, 1.0f});
        if (!parts_.monitorViews.empty()) parts_.monitorViews.push_back(nullptr);
    }
    for (std::size_t i = 0; i < parts_.covers.size(); ++i)
        PlaceOn(*parts_.covers[i], *OtherMonitorNamed(monitors, parts_.coverDevices[i]));
}

void FullScreenRun::FollowPace()
{
    parts_.pacer->Follow(RefreshRate(system_), RefreshesPerFrame(machine_));
}

void FullScreenRun::EndOnInput()
{
    if (inputEndsRun_) parts_.window->Close();
}

void FullScreenRun::CountMouseMove()
{
    if (!inputEndsRun_) return;
    if (++mouseMoves_ > 5) EndOnInput();
}
