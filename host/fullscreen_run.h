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
#include "host/other_monitors.h"
#include "host/run_instruments.h"
#include "host/settings.h"
#include "intro/logo_intro.h"
#include "module/turning_desktop.h"
#include "shared/system_calls.h"

#include <memory>
#include <optional>

// What a full-screen run owns. Its destructor is the run's teardown, step
// by step; the order of the members says nothing.
struct FullScreenParts {
    FullScreenParts() = default;
    ~FullScreenParts();
    FullScreenParts(const FullScreenParts&) = delete;
    FullScreenParts& operator=(const FullScreenParts&) = delete;

    // The run's window, over the primary monitor.
    std::unique_ptr<TForm> window;
    // The window's power and session notifications, asked for once the
    // checks have passed.
    std::optional<MachineEventWatch> machineEvents;
    // Ends a run whose start-up checks failed, 30 seconds after they did.
    std::unique_ptr<TTimer> stopTimer;
    // The primary monitor's desktop, at its own resolution, until the
    // turning desktop takes it.
    DesktopSnapshot desktop;
    // Every other monitor, in the order of the monitor list at the start,
    // then of the monitors' arrival.
    OtherMonitors otherMonitors;
    // Made when the checks are to change the display mode, before they can,
    // or when they made a view.
    std::optional<DisplayModeChange> modeChange;
    // The primary monitor's view, made by the checks.
    std::unique_ptr<GlView> view;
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

    // Which effect plays and whether it has started. The first idle call
    // starts the intro and draws its first frame; idle calls draw it, one
    // frame whenever one is due, until a frame ends it; the next call
    // starts the turning desktop, which draws a frame whenever one is due
    // from then on. While nothing drawn can be seen (MachineState), the run
    // draws nothing and waits for messages.
    struct Progress {
        RunEffect effect;
        bool started;
    };
    Progress Playing() const { return {playing_, started_}; }

    // For the tests and the benchmarks alone: what the run holds, whether
    // input ends it yet (from the moment its window covers the screen), the
    // mouse moves it has counted (an event where the one before it left the
    // pointer is none), and the machine's state it follows.
    const FullScreenParts& Parts() const { return parts_; }
    bool InputEndsRun() const { return inputEndsRun_; }
    int MouseMoves() const { return mouseMoves_; }
    const MachineState& Machine() const { return machine_; }

private:
    void Idle(bool& done);
    void FollowMachine(UINT message, WPARAM wParam, LPARAM lParam);
    // After a display change: the other monitors' records follow the
    // monitor list, the primary view's context current again afterwards.
    void FollowMonitors();
    // The pace for the display's rate and the machine's state, on the
    // primary view's context.
    void FollowPace();
    // Any key or button, or the sixth mouse move, once the window covers
    // the screen.
    void EndOnInput();
    // A mouse-move event at `pointer`, in screen coordinates.
    void CountMouseMove(POINT pointer);

    const SystemCalls& system_;
    const RunInstruments instruments_;
    const DisplayMode mode_;
    // Whether the pictures are blurred before the turning desktop takes
    // them: the saver locks the computer and the settings ask for it.
    const bool blurDesktop_;
    MachineState machine_;
    bool inputEndsRun_ = false;
    int mouseMoves_ = 0;
    // Where the last mouse-move event had the pointer, on any of the run's
    // windows: at first where the pointer stood as the window came to cover
    // the screen; none where that could not be read.
    std::optional<POINT> pointer_;
    RunEffect playing_ = RunEffect::intro;
    bool started_ = false;
    FullScreenParts parts_;
};
