/*
 * Starts the logo intro and steps it; Frame dereferences state_, so Start must have succeeded
 * first.
 */
#include "host/logo_intro_effect.h"

#include "intro/logo_intro.h"

void LogoIntroEffect::Start()
{
    auto state = std::make_unique<IntroState>(ticks_);
    LogoIntroStart(*state, view_);
    state_ = std::move(state);
}

bool LogoIntroEffect::Frame()
{
    return LogoIntroFrame(*state_);
}
