// A picture's rows blurred where they lie, so that none of its text can be
// read while its colours and layout stay as they were. Needs no OpenGL and
// no Windows.
#pragma once

#include "content/picture_rows.h"

// Blurs the picture in place: each pixel spreads over its neighbours with a
// standard deviation of about `spread` pixels across and down, in a smooth,
// bell-shaped blur; beyond its edges the picture counts as repeating its
// edge pixels, so that a plain picture stays exactly as it is. All four
// bytes of a pixel are blurred alike; padding after a row is left alone. A
// spread of 0 or less changes nothing. Besides the rows it takes two rows
// of numbers (eight floats a pixel), whatever the spread; its cost grows
// with the picture and not with the spread.
void BlurInPlace(const PictureRows& rows, double spread);

// The spread that leaves no text of a screen readable: a share of the
// picture's shorter side, as text on a larger screen is drawn larger (at
// 1024 x 768 it takes ordinary text and headings twice its size).
double UnreadableSpread(int width, int height);
