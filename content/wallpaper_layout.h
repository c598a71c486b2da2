// Where a wallpaper lands on a monitor, as Windows lays it out in each of
// its six positions, and a decoded picture laid onto a monitor's rows that
// way. Needs no Windows.
#pragma once

#include "content/picture_rows.h"

#include <cstdint>

// The positions of Windows' wallpaper setting, numbered as its shell's
// wallpaper interface numbers them.
enum class WallpaperPosition { center = 0, tile = 1, stretch = 2, fit = 3, fill = 4, span = 5 };

// A rectangle of pixels: left and top inside it, right and bottom outside.
struct PixelArea {
    int left, top, right, bottom;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// The position that the user's WallpaperStyle and TileWallpaper values
// stand for, as Microsoft documents them: 0 and 0 centre, 0 and 1 tile, 2
// stretch, 6 fit, 10 fill, 22 span (TileWallpaper 0 beside each of the
// last four). Any other style centres, as 0 does.
WallpaperPosition PositionOfStyle(int wallpaperStyle, int tileWallpaper);

// The position of a number of the shell's wallpaper interface; centre for
// one it does not have.
WallpaperPosition PositionOfNumber(int number);

// The largest side of a picture that CutForMonitor lays out; a larger side
// counts as this large.
constexpr int kLargestPictureSide = 65536;

// What a monitor needs of a picture: its part `part`, in the picture's own
// pixels, scaled to `width` x `height` (each at least 1), with that scaled
// part's top left corner at (`left`, `top`) of the monitor, which may lie
// outside it. Of the scaled part only `shown` (in its own coordinates) lies
// on the monitor: all that is to be decoded, never more than the monitor
// but for a tile that crosses an edge of the picture. A tiled cut is the
// whole picture at its own size, repeated across and down the whole
// monitor from there.
struct WallpaperCut {
    PixelArea part;
    int width, height;
    PixelArea shown;
    int left, top;
    bool tiled;
};

// The cut of a picture of `pictureWidth` x `pictureHeight` pixels (each
// from 1 to kLargestPictureSide) for `monitor` (of some size), both areas
// in the virtual screen's coordinates:
// - centre: at its own size in the middle of the monitor, cut off where it
//   is larger;
// - tile: at its own size, the tiles' corners where a grid from the
//   primary monitor's top left corner (0, 0) puts them across the whole
//   virtual screen;
// - stretch: to the monitor's size;
// - fit: as large as the monitor holds it whole, in its own proportions, in
//   the middle;
// - fill: as small as covers the monitor in its own proportions, in the
//   middle, cut off on two sides;
// - span: as fill, over `virtualScreen` (the monitors' bounding area), of
//   which the monitor shows its own share.
// Only the part of the picture that the monitor shows is asked for, at the
// scale of the whole.
WallpaperCut CutForMonitor(int pictureWidth, int pictureHeight, WallpaperPosition position,
                           const PixelArea& monitor, const PixelArea& virtualScreen);

// Lays `pixels` (the cut's `shown` area decoded: 32 bits each, rows packed,
// top first) onto a monitor's rows as the cut says; what falls outside the
// monitor is left out, and what the cut does not cover keeps its colour.
void LayCut(const PictureRows& monitor, const std::uint32_t* pixels, const WallpaperCut& cut);

// Every pixel of the rows in one colour (0x00RRGGBB, as the rows hold it).
void FillRows(const PictureRows& rows, std::uint32_t colour);
