// The logo intro played between the start-up checks and the saver module:
// a start and one frame at a time over a state made for it, as the run's
// first effect.
#pragma once

#include "glview/gl_view.h"
#include "intro/intro_state.h"
#include "shared/effect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

// Loads "logo.dat" from the current directory, makes the intro's textures
// and particles and saves the GL attribute state. Draws nothing.
void LogoIntroStart(IntroState& state, GlView* view);
// Draws and swaps one frame; false on the frame that ends the intro, which
// releases everything LogoIntroStart made and swaps nothing.
bool LogoIntroFrame(IntroState& state);

class LogoIntro : public Effect {
public:
    // Plays on `view`, stepping by `ticks`, its particles seeded by `seed`.
    LogoIntro(GlView* view, std::function<std::uint32_t()> ticks, std::function<unsigned()> seed)
        : view_(view), ticks_(std::move(ticks)), seed_(std::move(seed))
    {}

    // A fresh state each time; a start that raises leaves none.
    void Start() override;
    bool Frame() override;

    // The intro's state once started, kept after the intro has ended.
    const IntroState* State() const { return state_.get(); }

private:
    GlView* view_;
    std::function<std::uint32_t()> ticks_;
    std::function<unsigned()> seed_;
    std::unique_ptr<IntroState> state_;
};
