// The saver module's turning desktop as the effect that follows the intro.
#pragma once

#include "framework/bitmap.h"
#include "glview/gl_view.h"
#include "host/effect.h"
#include "module/saver.h"

#include <cstdint>
#include <memory>

class TurningDesktopEffect : public Effect {
public:
    explicit TurningDesktopEffect(std::unique_ptr<Saver> saver) : saver_(std::move(saver)) {}

    void Start() override { saver_->Start(); }
    // Turns for as long as the run lasts.
    bool Frame() override
    {
        saver_->DrawFrame();
        return true;
    }

    const Saver& TurningDesktop() const { return *saver_; }

private:
    std::unique_ptr<Saver> saver_;
};

// The module's Saver drawing `desktop` (a screen of width over height
// `aspect`) on `view`, with the measured triangle figure and, when there is
// one, the module's data file from the current folder. Raises "Can't find
// <name>.dat" when the module needs that file and it is missing.
std::unique_ptr<Saver> MakeTurningDesktop(GlView& view, TBitmap& desktop, float aspect,
                                          std::int32_t triangleRate, std::uint32_t (*ticks)());
