// The saver module's turning desktop as the effect that follows the intro,
// on the primary monitor and on every other monitor that has a view.
#pragma once

#include "framework/bitmap.h"
#include "glview/gl_view.h"
#include "host/effect.h"
#include "module/saver.h"

#include <cstdint>
#include <memory>
#include <vector>

// One monitor's turning desktop: a Saver and the view it draws on.
struct MonitorTurn {
    GlView* view;
    std::unique_ptr<Saver> saver;
};

class TurningDesktopEffect : public Effect {
public:
    // `saver` draws on `view`, the primary monitor's, and keeps the clock;
    // each of `others` draws its own picture at the same angle. Between
    // frames the primary view's context is the current one.
    TurningDesktopEffect(GlView& view, std::unique_ptr<Saver> saver, std::vector<MonitorTurn> others = {});
    // The other monitors' Savers go first, each while its own view's
    // context is current, then the primary one's.
    ~TurningDesktopEffect() override;
    TurningDesktopEffect(const TurningDesktopEffect&) = delete;
    TurningDesktopEffect& operator=(const TurningDesktopEffect&) = delete;

    void Start() override;
    // Draws and swaps every monitor's view, the primary one's first; turns
    // for as long as the run lasts.
    bool Frame() override;

    // A monitor gone: the Saver drawing on `view` goes, while that view's
    // context is current; the primary view's is current again afterwards.
    void ForgetMonitor(const GlView& view);

    const Saver& TurningDesktop() const { return *primary_.saver; }
    const std::vector<MonitorTurn>& OtherMonitors() const { return others_; }

private:
    MonitorTurn primary_;
    std::vector<MonitorTurn> others_;
};

// The module's Saver drawing `desktop` (a screen of width over height
// `aspect`), which it takes, on `view`, with the measured triangle figure and, when there is
// one, the module's data file from the current folder. Raises "Can't find
// <name>.dat" when the module needs that file and it is missing.
std::unique_ptr<Saver> MakeTurningDesktop(GlView& view, std::unique_ptr<TBitmap> desktop, float aspect,
                                          std::int32_t triangleRate, std::uint32_t (*ticks)());
