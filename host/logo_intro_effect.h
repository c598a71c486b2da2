// The logo intro as the first effect of a full-screen run.
#pragma once

#include "glview/gl_view.h"
#include "host/effect.h"
#include "intro/intro_state.h"

#include <cstdint>
#include <memory>

class LogoIntroEffect : public Effect {
public:
    // Plays on `view`, stepping by `ticks`.
    LogoIntroEffect(GlView* view, std::uint32_t (*ticks)()) : view_(view), ticks_(ticks) {}

    // A start that raises leaves no intro state.
    void Start() override;
    bool Frame() override;

    // The intro's state once started, kept after the intro has ended.
    const IntroState* State() const { return state_.get(); }

private:
    GlView* view_;
    std::uint32_t (*ticks_)();
    std::unique_ptr<IntroState> state_;
};
