// The logo intro played between the start-up checks and the saver module:
// a start and one frame at a time over a state made for it, as the run's
// first effect.
#pragma once

#include "glview/gl_view.h"
#include "intro/intro_state.h"
#include "shared/effect.h"

#include <cstdint>
#include <memory>

// Loads "logo.dat" from the current directory, makes the intro's textures
// and particles and saves the GL attribute state. Draws nothing.
void LogoIntroStart(IntroState& state, GlView* view);
// Draws and swaps one frame; false on the frame that ends the intro, which
// releases everything LogoIntroStart made and swaps nothing.
bool LogoIntroFrame(IntroState& state);

class LogoIntro : public Effect {
public:
    // Plays on `view`, stepping by `ticks`, its particles seeded by `seed`.
    LogoIntro(GlView* view, std::uint32_t (*ticks)(), unsigned (*seed)())
        : view_(view), ticks_(ticks), seed_(seed)
    {}

    // A fresh state each time; a start that raises leaves none.
    void Start() override;
    bool Frame() override;

    // The intro's state once started, kept after the intro has ended.
    const IntroState* State() const { return state_.get(); }

private:
    GlView* view_;
    std::uint32_t (*ticks_)();
    unsigned (*seed_)();
    std::unique_ptr<IntroState> state_;
};
