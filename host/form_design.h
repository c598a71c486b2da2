// The look a run's window starts from, as designed at 96 pixels per inch.
#pragma once

#include "framework/form.h"
#include "framework/graphics.h"

// The design font: MS Sans Serif, 11 pixels high, in the window text colour.
TFont DesignFont();

// A tool window of 280 x 416 client pixels captioned "Settings", black,
// topmost, centred on the screen, with the program's icon and the design
// font. The full-screen window keeps the caption until its start passes.
void ApplyFormDesign(TForm& form);
