// How long the end-to-end tests wait, named by what each wait is for.
//
// Two kinds, told apart by their type:
// - An Allowance is what a test gives the machine: the most it waits for
//   something to happen (a window to come, a run to end), or a pause that
//   lets the system settle before the next step (a window painted, input
//   delivered). A slower machine needs more of it, so every allowance is
//   scaled by the patience, KESTRUNE_TEST_PATIENCE (a number above 0,
//   1 unless set; 2 for a machine twice as slow). Scaling one only makes a
//   test wait longer before it gives up: what it asserts stays the same.
// - A Timing is a time the product keeps (the intro's twelve seconds, the
//   stop timer's thirty, the turn's degree a second) that a test waits out
//   or measures against. It is never scaled: a longer one would move the
//   test to another point of the run, or loosen a bound it asserts.
// Both give their milliseconds where a DWORD is expected (an allowance
// scaled) and their seconds for deadlines on the steady clock. The steps at
// which a waiting loop looks again (10 to 250 ms) are no waits: they stay
// with their loops.
#pragma once

#include <windows.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// KESTRUNE_TEST_PATIENCE, read once; a value that is not a number above 0
// ends the program with a message.
inline double Patience()
{
    static const double patience = [] {
        const char* text = std::getenv("KESTRUNE_TEST_PATIENCE");
        if (!text || !*text) return 1.0;
        char* end = nullptr;
        const double value = std::strtod(text, &end);
        if (*end || !std::isfinite(value) || value <= 0) {
            std::fprintf(stderr, "KESTRUNE_TEST_PATIENCE=%s is not a number above 0\n", text);
            std::exit(2);
        }
        return value;
    }();
    return patience;
}

class Allowance {
public:
    explicit constexpr Allowance(DWORD milliseconds) : milliseconds_(milliseconds) {}
    // Scaled by the patience.
    operator DWORD() const { return DWORD(std::lround(milliseconds_ * Patience())); }
    double Seconds() const { return DWORD(*this) / 1000.0; }
    std::chrono::milliseconds Duration() const { return std::chrono::milliseconds(DWORD(*this)); }

private:
    DWORD milliseconds_;
};

class Timing {
public:
    explicit constexpr Timing(DWORD milliseconds) : milliseconds_(milliseconds) {}
    constexpr operator DWORD() const { return milliseconds_; }
    constexpr double Seconds() const { return milliseconds_ / 1000.0; }

private:
    DWORD milliseconds_;
};

// Allowances. The most a test waits for:
// a /s run's form, borderless over the screen;
constexpr Allowance kFormCoversTheScreenWithin{20000};
// the start-up checks to end, passed or failed;
constexpr Allowance kChecksEndWithin{30000};
// the turning desktop, once the intro is over;
constexpr Allowance kTurningDesktopShowsWithin{15000};
// the intro's whole logo, from the start of a run;
constexpr Allowance kWholeLogoShowsWithin{20000};
// a /p run's logo in its preview box;
constexpr Allowance kPreviewShowsTheLogoWithin{15000};
// the settings dialog, or a window of another program;
constexpr Allowance kDialogComesWithin{20000};
// a run's message box;
constexpr Allowance kMessageBoxComesWithin{30000};
// a run that is ending (after input or a close, or one that ends as it
// starts) to be gone;
constexpr Allowance kRunEndsWithin{15000};
// a run to end after the mouse move that ends it;
constexpr Allowance kMoveEndsTheRunWithin{2000};
// a box that ends by itself to be gone, and its run, once its time is up;
constexpr Allowance kTimedBoxEndsWithin{10000};
// a process the test ended by force to be gone;
constexpr Allowance kProcessEndsWithin{5000};
// xdotool, giving input through the X server;
constexpr Allowance kInputToolEndsWithin{10000};
// tesseract, reading a picture's text.
constexpr Allowance kTextIsReadWithin{60000};
// The pauses a test gives the system:
// before it checks that a run has not ended by itself;
constexpr Allowance kStillRunsAfter{1000};
// for a run's first idle, which brings its form to the front;
constexpr Allowance kFirstIdle{500};
// for a run's windows to be placed and its input taken, early in the intro;
constexpr Allowance kRunSettles{1500};
// for a window to be shown and painted;
constexpr Allowance kWindowPaints{500};
// for a window of the test's own to be shown and painted, or gone;
constexpr Allowance kOwnWindowSettles{300};
// for input to arrive before the next (each mouse move a WM_MOUSEMOVE of
// its own).
constexpr Allowance kInputArrives{300};

// Timings: the product's times that the tests wait out or measure against.
// The intro, and points in it (from its start unless said otherwise):
constexpr Timing kIntroLasts{12000};
// where a test starts to look for the turning desktop;
constexpr Timing kIntroAlmostOver{11000};
// where an intro would still show nothing;
constexpr Timing kIntroStillDark{1500};
// the reveal edge on its way;
constexpr Timing kEdgeUnderway{1200};
// from the form's arrival: the logo partly revealed;
constexpr Timing kLogoPartlyRevealed{3000};
// the logo lit;
constexpr Timing kIntroShowsTheLogo{5000};
// the logo whole, the particles gone.
constexpr Timing kLogoStandsWhole{7800};
// The turning desktop at a degree a second: four seconds into the turn,
// counted from the intro's start;
constexpr Timing kTurnedAFewDegrees{16000};
// the pictures whose turn is measured, after its first picture was seen;
constexpr Timing kFirstTurnPicture{1000};
constexpr Timing kSecondTurnPicture{5000};
// two pictures of a turn, so far apart.
constexpr Timing kTurnPicturesApart{2000};
// A key or a button takes a run off the screen at once: within this.
constexpr Timing kInputEndsTheRunWithin{1000};
// A failed start's log stays this long, then the stop timer ends the run.
constexpr Timing kStopTimer{30000};
// Under a saver that locks the computer, a full-screen run's error box
// stays this long, then ends by itself.
constexpr Timing kLockingErrorBoxLasts{30000};
