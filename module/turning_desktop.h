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
#include <functional>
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
    // The primary monitor's Saver, from its view and its picture, with the
    // measured triangle figure: it keeps the clock, by `ticks`, and the
    // module's data file, when there is one. Between frames the primary
    // view's context is current.
    TurningDesktop(MonitorPicture primary, std::int32_t triangleRate, std::unique_ptr<DatFile> dataFile,
                   std::function<std::uint32_t()> ticks);
    // The other monitors' Savers go first, each while its own view's
    // context is current, then the primary one's.
    ~TurningDesktop() override;
    TurningDesktop(const TurningDesktop&) = delete;
    TurningDesktop& operator=(const TurningDesktop&) = delete;

    // Another monitor's Saver, made as the primary's is, before the start:
    // it turns at the primary's angle. The Saver is the turning desktop's;
    // its monitor keeps the reference to forget it by.
    const Saver& TurnAlso(MonitorPicture other);
    // A monitor gone: its Saver goes, while its view's context is current;
    // the primary view's is current again afterwards.
    void ForgetMonitor(const Saver& saver);

    void Start() override;
    // Draws and swaps every monitor's view, the primary one's first; turns
    // for as long as the run lasts.
    bool Frame() override;

    const Saver& PrimarySaver() const { return *primary_.saver; }
    const std::vector<MonitorTurn>& OtherMonitors() const { return others_; }

private:
    MonitorTurn TurnOn(MonitorPicture monitor, std::unique_ptr<DatFile> dataFile) const;

    const std::int32_t triangleRate_;
    const std::function<std::uint32_t()> ticks_;
    MonitorTurn primary_;
    std::vector<MonitorTurn> others_;
};
