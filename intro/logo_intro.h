// The logo intro played between the start-up checks and the saver module:
// a start and one frame at a time over a state the caller made for it.
#pragma once

#include "glview/gl_view.h"
#include "intro/intro_state.h"

// Loads "logo.dat" from the current directory, makes the intro's textures
// and particles and saves the GL attribute state. Draws nothing.
void LogoIntroStart(IntroState& state, GlView* view);
// Draws and swaps one frame; false on the frame that ends the intro, which
// releases everything LogoIntroStart made and swaps nothing.
bool LogoIntroFrame(IntroState& state);
