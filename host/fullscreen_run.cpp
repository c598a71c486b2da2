#include "host/fullscreen_run.h"

#include "framework/application.h"
#include "framework/control.h"
#include "framework/sysutils.h"
#include "glview/setup_gl_view.h"
#include "host/desktop_capture.h"
#include "host/desktop_pictures.h"
#include "host/display_modes.h"
#include "host/form_design.h"
#include "host/leave_screen.h"
#include "host/locked_screen.h"
#include "host/module_data_file.h"
#include "host/other_monitors.h"
#include "host/start_requirements.h"
#include "module/saver_module.h"

#include <cstdlib>

namespace {

// Nothing of the run reaches the window any more: no display change, no
// power or session event, no input.
void DetachFromRun(TForm& form)
{
    form.OnDisplayChange = nullptr;
    form.OnMachineEvent = nullptr;
    form.OnKeyDown = nullptr;
    form.OnMouseDown = nullptr;
    form.OnMouseMove = nullptr;
}

}  // namespace

FullScreenParts::~FullScreenParts()
{
    // Nothing the teardown itself causes (the restore's display change, an
    // activation, a late power event) or the user does meanwhile reaches a
    // part that is gone.
    if (window) DetachFromRun(*window);
    for (const std::unique_ptr<OtherMonitor>& other : otherMonitors)
        if (other->cover) DetachFromRun(*other->cover);
    // The idle work stops, and with it the frames' pace.
    idle.reset();
    pacer.reset();
    // What draws goes while its views' contexts are still current: the
    // turning desktop with the pictures it took, then the intro.
    turningDesktop.reset();
    intro.reset();
    // The other monitors' views, then the primary one's.
    for (const std::unique_ptr<OtherMonitor>& other : otherMonitors) other->view.reset();
    view.reset();
    // The display's own mode back.
    modeChange.reset();
    // The pictures of a run that never turned them.
    for (const std::unique_ptr<OtherMonitor>& other : otherMonitors) other->picture.bitmap.reset();
    desktop.bitmap.reset();
    // The window leaves the screen, the covers with it as the application
    // is minimized.
    if (window) LeaveScreen(*window);
    // The other monitors' covers.
    otherMonitors.clear();
    stopTimer.reset();
    // The power and session notifications given up.
    machineEvents.reset();
    window.reset();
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
    // The covers raise these too, each with its own client coordinates.
    window.OnMouseMove = [this](TObject* sender, TShiftState, int x, int y) {
        POINT pointer{x, y};
        ClientToScreen(static_cast<TWinControl*>(sender)->Handle(), &pointer);
        CountMouseMove(pointer);
    };
    // A mode change moves the other monitors, whose windows follow, and may
    // change the refresh rate.
    window.OnDisplayChange = [this](TObject*) {
        FollowMonitors();
        if (parts_.pacer) FollowPace();
    };
    window.OnMachineEvent = [this](UINT message, WPARAM wParam, LPARAM lParam) {
        FollowMachine(message, wParam, lParam);
    };

    parts_.stopTimer = std::make_unique<TTimer>(nullptr);
    parts_.stopTimer->SetEnabled(false);
    parts_.stopTimer->SetInterval(30000);
    parts_.stopTimer->OnTimer = [this](TObject*) { parts_.window->Close(); };
}

void FullScreenRun::Start()
{
    TForm& window = *parts_.window;
    const std::vector<DisplayMonitor> monitors = system_.monitors();
    // Every picture is taken before the first black window shows.
    std::optional<DesktopPictures> pictures;
    if (SaverUsesDesktop()) {
        pictures.emplace(system_, monitors);
        parts_.desktop = pictures->Primary();
    }
    parts_.otherMonitors = CoverOtherMonitors(window, monitors, pictures ? &*pictures : nullptr);

    system_.setPriorityClass(GetCurrentProcess(), HIGH_PRIORITY_CLASS);

    window.SetWindowState(wsMaximized);
    window.SetBorderStyle(bsNone);
    window.SetCursor(crNone);
    window.Show();
    inputEndsRun_ = true;
    // Windows sends a move of its own to a window that appears under the
    // pointer; it is no move of the user's.
    POINT pointer;
    if (system_.cursorPosition(&pointer)) pointer_ = pointer;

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

    if (!found.passed) {
        window.SetFocus();
        SetForegroundWindow(window.Handle());
        parts_.stopTimer->SetEnabled(true);
        return;
    }

    window.SetCaption("Kestrune, " + parts_.view->glRenderer);
    // The monitors as they are now: one that came while the checks ran has
    // a black cover and no picture.
    MakeViews(parts_.otherMonitors, system_);
    parts_.view->MakeCurrent();
    parts_.intro = std::make_unique<LogoIntro>(parts_.view.get(), system_.tickCount, system_.randomSeed);
    // The module's random numbers are seeded as its Savers are made.
    std::srand(system_.randomSeed());
    std::unique_ptr<DatFile> dataFile = ReadModuleDataFile();
    // The computer locks only as the saver ends: until then nobody who
    // passes reads the user's desktop.
    if (blurDesktop_) {
        if (parts_.desktop.bitmap) BlurUnreadable(*parts_.desktop.bitmap);
        for (const std::unique_ptr<OtherMonitor>& other : parts_.otherMonitors)
            if (other->view) BlurUnreadable(*other->picture.bitmap);
    }
    // Each Saver takes its picture: once it has made it a texture, the GL
    // holds the only copy. A picture without a view goes at once.
    parts_.turningDesktop = std::make_unique<TurningDesktop>(
        MonitorPicture{parts_.view.get(), std::move(parts_.desktop.bitmap), parts_.desktop.aspect},
        found.triangleRate.value_or(0), std::move(dataFile), system_.tickCount);
    for (const std::unique_ptr<OtherMonitor>& other : parts_.otherMonitors) {
        if (other->view)
            other->turn = &parts_.turningDesktop->TurnAlso(
                {other->view.get(), std::move(other->picture.bitmap), other->picture.aspect});
        other->picture.bitmap.reset();
    }
    // One swap waits for the refresh at most, the primary view's: the
    // other views' swaps go at once.
    for (const std::unique_ptr<OtherMonitor>& other : parts_.otherMonitors) {
        if (!other->view) continue;
        other->view->MakeCurrent();
        system_.setSwapInterval(0);
    }
    parts_.view->MakeCurrent();
    if (instruments_.unpaced)
        system_.setSwapInterval(0);
    else
        parts_.pacer = std::make_unique<FramePacer>(system_, RefreshRate(system_));
    parts_.machineEvents.emplace(system_, window.Handle());
    parts_.idle = std::make_unique<IdleWork>([this](TObject*, bool& done) { Idle(done); });
}

void FullScreenRun::Idle(bool& done)
{
    // Nothing is drawn that nobody can see: the loop just waits for
    // messages.
    done = !Shown(machine_);
    if (done) return;
    if (parts_.pacer && !parts_.pacer->FrameDue()) return;
    try {
        Effect& effect = playing_ == RunEffect::intro ? static_cast<Effect&>(*parts_.intro)
                                                      : static_cast<Effect&>(*parts_.turningDesktop);
        if (!started_) {
            if (playing_ == RunEffect::intro) {
                parts_.window->SetFocus();
                SetForegroundWindow(parts_.window->Handle());
            }
            effect.Start();
            started_ = true;
        }
        if (!effect.Frame()) {
            // The turning desktop never ends; were it to, the run would
            // wait for the input that ends it.
            if (playing_ == RunEffect::turningDesktop) {
                parts_.idle->Stop();
                return;
            }
            playing_ = RunEffect::turningDesktop;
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
    ::FollowMonitors(parts_.otherMonitors, *parts_.window, system_.monitors(), parts_.turningDesktop.get());
}

void FullScreenRun::FollowPace()
{
    parts_.pacer->Follow(RefreshRate(system_), RefreshesPerFrame(machine_));
}

void FullScreenRun::EndOnInput()
{
    if (inputEndsRun_) parts_.window->Close();
}

// Windows sends mouse-move events without any movement as windows appear,
// move or repaint under a still pointer; on some machines one comes every
// few seconds. An event where the last one left the pointer is no move.
void FullScreenRun::CountMouseMove(POINT pointer)
{
    if (!inputEndsRun_) return;
    const bool moved = !pointer_ || pointer.x != pointer_->x || pointer.y != pointer_->y;
    pointer_ = pointer;
    if (moved && ++mouseMoves_ > 5) EndOnInput();
}
