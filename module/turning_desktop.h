// The saver module's turning desktop as the effect that follows the intro:
// a Saver on the primary monitor and on every other monitor that has a
// view, each turning its own picture at the primary's angle.
#pragma once

#include "content/datfile.h"
#include "framework/bitmap.h"
#include "glview/gl_view.h"
#include "module/saver.h"
#include "shared/effect.h"

#include <cstdint>
#include <memory>
#include <vector>

// One monitor's share of the turning desktop: the view it is drawn on, and
// the picture it turns (none for a module that does not show the desktop)
// with the width over the height of the screen it was taken from.
struct MonitorPicture {
    GlView* view;
    std::unique_ptr<TBitmap> picture;
    float aspect;
};

// One monitor's turning desktop: a Saver and the view it draws on.
struct MonitorTurn {
    GlView* view;
    std::unique_ptr<Saver> saver;
};

class TurningDesktop : public Effect {
public:
    // Every monitor's Saver made alike, from its view and its picture, with
    // the measured triangle figure: the primary monitor's keeps the clock
    // and the module's data file, when there is one; each of `others` turns
    // at its angle. Between frames the primary view's context is current.
    TurningDesktop(MonitorPicture primary, std::vector<MonitorPicture> others, std::int32_t triangleRate,
                   std::unique_ptr<DatFile> dataFile, std::uint32_t (*ticks)());
    // The other monitors' Savers go first, each while its own view's
    // context is current, then the primary one's.
    ~TurningDesktop() override;
    TurningDesktop(const TurningDesktop&) = delete;
    TurningDesktop& operator=(const TurningDesktop&) = delete;

    void Start() override;
    // Draws and swaps every monitor's view, the primary one's first; turns
    // for as long as the run lasts.
    bool Frame() override;

    // A monitor gone: the Saver drawing on `view` goes, while that view's
    // context is current; the primary view's is current again afterwards.
    void ForgetMonitor(const GlView& view);

    const Saver& PrimarySaver() const { return *primary_.saver; }
    const std::vector<MonitorTurn>& OtherMonitors() const { return others_; }

private:
    MonitorTurn primary_;
    std::vector<MonitorTurn> others_;
};
