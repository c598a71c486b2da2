// The full-screen run's start: desktop snapshot, the black borderless
// window, the module's requirements, the start-up checks, and the Saver.
#pragma once

#include "glview/display_mode.h"
#include "glview/requirements.h"
#include "host/run_state.h"

class TForm1;

void StartFullScreen(TForm1& form);

// The module's requirements raised to what the logo intro needs: at least
// 2 texture units, textures of 512, and the multitexture extension (added
// unless listed in any letter case).
Requirements RaiseRequirements(Requirements requirements);

// The display mode behind the settings' selection: the desktop's for item 0
// or no selection, else ModeTable row index - 1.
DisplayMode SelectedDisplayMode(const RunState& run, int itemIndex);

// Ends the run on user input: closes the form, and remembers the request so
// that a start still under way ends as soon as its checks return.
void RequestClose(TForm1& form);
