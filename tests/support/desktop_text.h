// A desktop of ordinary 13-pixel text, dark on white, for the runs that
// read it back from the turning desktop or measure what became of it.
#pragma once

#include "tests/support/saver_process.h"
#include "tests/support/screen_probe.h"

#include <windows.h>

#include <string>
#include <vector>

// Writes the twelve lines of text, in 13-pixel Tahoma, dark grey, with
// their top left corner at (left, top); they take kTextWidth x
// kTextHeight pixels.
constexpr int kTextWidth = 620, kTextHeight = 12 * 18;
void WriteText(HDC dc, int left, int top);

// The block of text on the desktop, centred, with a margin that holds it
// turned by a few degrees.
RECT TextArea();

// Paints the desktop of text: white, the block of text in its area. A
// Backdrop's painter.
void PaintText(HDC dc, const RECT& client);

// The words painted, lower-cased, letters only, in reading order.
std::vector<std::string> PaintedWords();

// The screen a degree or so into the turn of the desktop of text of the
// full-screen run `saver`: after the intro, once the text's area shows the
// white desktop (or 15 seconds on), a second more. False when the run's
// window did not come up or its start-up checks did not pass.
bool ShotOfTheTurningText(const SaverProcess& saver, Picture& shot);
