// How a run's windows leave the screen as it ends.
#pragma once

#include "framework/form.h"

// The run's main window hidden, and the application minimized, which
// takes the application's other windows along.
void LeaveScreen(TForm& window);
