// The full-screen run (/s): the desktop snapshot of every monitor, the black
// window over the screen and over every other monitor, the start-up checks,
// then the logo intro on the primary monitor and the turning desktop on all
// of them until input ends the run.
#pragma once

#include "framework/bitmap.h"
#include "framework/form.h"
#include "framework/timer.h"
#include "glview/display_mode.h"
#include "glview/gl_view.h"
#include "host/desktop_capture.h"
#include "host/display_mode_change.h"
#include "host/frame_pacer.h"
#include "host/idle_work.h"
#include "host/machine_state.h"
#include "host/run_instruments.h"
#include "host/settings.h"
#include "intro/logo_intro.h"
#include "module/turning_desktop.h"
#include "shared/system_calls.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What a full-screen run owns, declared so that its destruction is the
// run's teardown, last to first: the idle work stops; what draws goes while
// its view's context is still current (the turning desktop with the
// pictures it took, then the intro); then the other monitors' views, the
// view, the display mode, the pictures of a run that never turned them;
// the window leaves the screen and the application is minimized; then the
// other monitors' covers, the stop timer and the window.
// The windows of a run out of sight as it ends: its main window hidden and
// the application minimized.
class LeaveScreen {
public:
    explicit LeaveScreen(TForm& window) : window_(window) {}
    ~LeaveScreen();
    LeaveScreen(const LeaveScreen&) = delete;
    LeaveScreen& operator=(const LeaveScreen&) = delete;

private:
    TForm& window_;
};

struct FullScreenParts {
    std::unique_ptr<TForm> window;
    // The window's power and session notifications, asked for once the
    // checks have passed.
    std::optional<MachineEventWatch> machineEvents;
    // Ends a run whose start-up checks failed, 30 seconds after they did.
    std::unique_ptr<TTimer> stopTimer;
    // The other monitors' windows, and the devices of their monitors, in
    // the order of the monitor list at the start, then of the monitors'
    // arrival.
    std::vector<std::unique_ptr<TForm>> covers;
    std::vector<std::string> coverDevices;
    // Hides the window and minimizes the application, which hides the
    // covers as well, once the display mode is back.
    std::optional<LeaveScreen> leaveScreen;
    // The primary monitor's desktop, at its own resolution, until the
    // turning desktop takes it.
    std::unique_ptr<TBitmap> desktopPicture;
    // Each other monitor's own part of the desktop, in the covers' order,
    // until the turning desktop takes it.
    std::vector<DesktopSnapshot> monitorPictures;
    // Made when the checks are to change the display mode, before they can,
    // or when they made a view.
    std::optional<DisplayModeChange> modeChange;
    std::unique_ptr<GlView> view;
    // A view on each cover once the checks have passed, in the covers'
    // order; null where none could be made: that monitor stays black.
    std::vector<std::unique_ptr<GlView>> monitorViews;
    std::unique_ptr<LogoIntro> intro;
    std::unique_ptr<TurningDesktop> turningDesktop;
    // The frames' pace, once the checks have passed.
    std::unique_ptr<FramePacer> pacer;
    std::unique_ptr<IdleWork> idle;
};

// A full-screen run starts in two phases: made, its window is ready to be
// the application's main form, before anything pumps messages; started,
// it captures the desktop, covers the screen and runs the start-up checks,
// during which input already ends the run the ordinary way (the main form
// closes, and the application's loop ends before it begins).
class FullScreenRun {
public:
    // The run of the display mode `settings` select; its window, hidden.
    FullScreenRun(const Settings& settings, const SystemCalls& system, RunInstruments instruments = {});
    FullScreenRun(const FullScreenRun&) = delete;
    FullScreenRun& operator=(const FullScreenRun&) = delete;

    // The whole start. What it raises leaves the parts it made for the
    // run's teardown.
    void Start();

    TForm& Window() const { return *parts_.window; }
    const FullScreenParts& Parts() const { return parts_; }

    // Which effect plays (0 the intro, 1 the turning desktop) and whether it
    // has started. The first idle call starts the intro and draws its first
    // frame; idle calls draw it, one frame whenever one is due, until a
    // frame ends it; the next call starts the turning desktop, which draws
    // a frame whenever one is due from then on. While nothing drawn can be
    // seen (MachineState), the run draws nothing and waits for messages.
    struct Progress {
        std::size_t effect;
        bool started;
    };
    Progress Playing() const { return {playing_, started_}; }

    // Set once the window covers the screen: input ends the run from then on.
    bool InputEndsRun() const { return inputEndsRun_; }
    int MouseMoves() const { return mouseMoves_; }
    const MachineState& Machine() const { return machine_; }

private:
    void Idle(bool& done);
    void FollowMachine(UINT message, WPARAM wParam, LPARAM lParam);
    // After a display change: each cover on its own monitor, found by the
    // monitor's device name; a monitor gone takes its cover, view and
    // Saver along (the primary view's context current again afterwards); a
    // monitor that came gets a black cover, as its desktop was never
    // captured.
    void FollowMonitors();
    // The pace for the display's rate and the machine's state, on the
    // primary view's context.
    void FollowPace();
    // Any key or button, or the sixth mouse move, once the window covers
    // the screen.
    void EndOnInput();
    void CountMouseMove();

    const SystemCalls& system_;
    const RunInstruments instruments_;
    const DisplayMode mode_;
    // Whether the pictures are blurred before the turning desktop takes
    // them: the saver locks the computer and the settings ask for it.
    const bool blurDesktop_;
    FullScreenParts parts_;
    MachineState machine_;
    bool inputEndsRun_ = false;
    int mouseMoves_ = 0;
    std::size_t playing_ = 0;
    bool started_ = false;
};
