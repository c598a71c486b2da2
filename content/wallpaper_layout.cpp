#include "content/wallpaper_layout.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// Wide enough for every product below: a picture's side (2^16) times a
// scaled side (2^16 times an area's side, at most 2^20).
using Wide = std::int64_t;

// The largest side of a monitor or of the virtual screen that the
// arithmetic takes; a larger one counts as this large.
constexpr Wide kLargestAreaSide = Wide(1) << 20;

// a / b rounded down, up and to the nearest, for b > 0.
Wide FloorDiv(Wide a, Wide b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
Wide CeilDiv(Wide a, Wide b)
{
    return -FloorDiv(-a, b);
}
Wide RoundDiv(Wide a, Wide b)
{
    return FloorDiv(a + b / 2, b);
}
// a modulo b, from 0 to b - 1, for b > 0.
Wide Modulo(Wide a, Wide b)
{
    return a - FloorDiv(a, b) * b;
}

Wide Side(int side, Wide largest)
{
    return std::clamp<Wide>(side, 1, largest);
}

// The whole picture, scaled, on an area: the top left corner and the size,
// in the area's coordinates.
struct Placement {
    Wide left, top, width, height;
};

Placement Centred(Wide width, Wide height, Wide areaWidth, Wide areaHeight)
{
    return {FloorDiv(areaWidth - width, 2), FloorDiv(areaHeight - height, 2), width, height};
}

// In the picture's own proportions, as large as the area holds it whole,
// or as small as covers the area.
Placement Proportional(Wide width, Wide height, Wide areaWidth, Wide areaHeight, bool cover)
{
    const bool wider = width * areaHeight >= height * areaWidth;
    if (wider != cover)
        return Centred(areaWidth, std::max<Wide>(1, RoundDiv(height * areaWidth, width)), areaWidth,
                       areaHeight);
    return Centred(std::max<Wide>(1, RoundDiv(width * areaHeight, height)), areaHeight, areaWidth,
                   areaHeight);
}

// One axis of a cut.
struct AxisCut {
    int partStart, partEnd;  // of the picture
    int scaled;              // the part's size, scaled
    int shownStart, shownEnd;
    int at;  // where the scaled part starts on the monitor
};

// The axis of a picture of `size` pixels placed at `start` of a monitor's
// `extent` at `scaled` pixels: the part the monitor shows, at the scale of
// the whole.
AxisCut CutAxis(Wide size, Wide start, Wide scaled, Wide extent)
{
    // What shows of the whole, in its scaled pixels: never nothing.
    const Wide visibleStart = std::clamp<Wide>(-start, 0, scaled - 1);
    const Wide visibleEnd = std::clamp<Wide>(extent - start, visibleStart + 1, scaled);
    const Wide partStart = std::clamp<Wide>(FloorDiv(visibleStart * size, scaled), 0, size - 1);
    const Wide partEnd = std::clamp<Wide>(CeilDiv(visibleEnd * size, scaled), partStart + 1, size);
    // Where a pixel's edge of the picture lies when it is scaled whole.
    const auto scaledEdge = [&](Wide edge) { return RoundDiv(edge * scaled, size); };
    const Wide first = scaledEdge(partStart);
    return {int(partStart),
            int(partEnd),
            int(std::max<Wide>(1, scaledEdge(partEnd) - first)),
            int(visibleStart - first),
            int(visibleEnd - first),
            int(start + first)};
}

// The tiles of a picture of `size` pixels along a monitor's `extent` that
// starts at `start` of the virtual screen: the grid's first corner at or
// before the monitor's, and the columns (or rows) of the picture that show,
// all of them where the monitor crosses one of the picture's edges.
AxisCut TileAxis(Wide size, Wide start, Wide extent)
{
    const Wide into = Modulo(start, size);
    const bool within = into + extent <= size;
    return {0, int(size), int(size), int(within ? into : 0), int(within ? into + extent : size), int(-into)};
}

// Pixel (x, y) of the rows.
std::uint32_t* PixelOf(const PictureRows& rows, int x, int y)
{
    return reinterpret_cast<std::uint32_t*>(rows.Row(y)) + x;
}

}  // namespace

WallpaperPosition PositionOfStyle(int wallpaperStyle, int tileWallpaper)
{
    switch (wallpaperStyle) {
    case 2: return WallpaperPosition::stretch;
    case 6: return WallpaperPosition::fit;
    case 10: return WallpaperPosition::fill;
    case 22: return WallpaperPosition::span;
    case 0: return tileWallpaper == 1 ? WallpaperPosition::tile : WallpaperPosition::center;
    default: return WallpaperPosition::center;
    }
}

WallpaperPosition PositionOfNumber(int number)
{
    return number >= 0 && number <= int(WallpaperPosition::span) ? WallpaperPosition(number)
                                                                 : WallpaperPosition::center;
}

WallpaperCut CutForMonitor(int pictureWidth, int pictureHeight, WallpaperPosition position,
                           const PixelArea& monitor, const PixelArea& virtualScreen)
{
    const Wide width = Side(pictureWidth, kLargestPictureSide),
               height = Side(pictureHeight, kLargestPictureSide);
    const Wide monitorWidth = Side(monitor.Width(), kLargestAreaSide);
    const Wide monitorHeight = Side(monitor.Height(), kLargestAreaSide);

    AxisCut across, down;
    if (position == WallpaperPosition::tile) {
        across = TileAxis(width, monitor.left, monitorWidth);
        down = TileAxis(height, monitor.top, monitorHeight);
    } else {
        Placement placed{};
        switch (position) {
        case WallpaperPosition::stretch: placed = {0, 0, monitorWidth, monitorHeight}; break;
        case WallpaperPosition::fit:
        case WallpaperPosition::fill:
            placed =
                Proportional(width, height, monitorWidth, monitorHeight, position == WallpaperPosition::fill);
            break;
        case WallpaperPosition::span: {
            // Filled over the virtual screen, then seen from the monitor.
            placed = Proportional(width, height, Side(virtualScreen.Width(), kLargestAreaSide),
                                  Side(virtualScreen.Height(), kLargestAreaSide), true);
            placed.left += Wide(virtualScreen.left) - monitor.left;
            placed.top += Wide(virtualScreen.top) - monitor.top;
            break;
        }
        default: placed = Centred(width, height, monitorWidth, monitorHeight); break;
        }
        across = CutAxis(width, placed.left, placed.width, monitorWidth);
        down = CutAxis(height, placed.top, placed.height, monitorHeight);
    }
    return {{across.partStart, down.partStart, across.partEnd, down.partEnd},
            across.scaled,
            down.scaled,
            {across.shownStart, down.shownStart, across.shownEnd, down.shownEnd},
            across.at,
            down.at,
            position == WallpaperPosition::tile};
}

void LayCut(const PictureRows& monitor, const std::uint32_t* pixels, const WallpaperCut& cut)
{
    const int shownWidth = cut.shown.Width();
    if (cut.tiled) {
        for (int y = 0; y < monitor.height; ++y) {
            const int row = int(Modulo(Wide(y) - cut.top, cut.height)) - cut.shown.top;
            if (row < 0 || row >= cut.shown.Height()) continue;
            const std::uint32_t* source = pixels + std::size_t(row) * std::size_t(shownWidth);
            std::uint32_t* target = PixelOf(monitor, 0, y);
            for (int x = 0; x < monitor.width; ++x) {
                const int column = int(Modulo(Wide(x) - cut.left, cut.width)) - cut.shown.left;
                if (column >= 0 && column < shownWidth) target[x] = source[column];
            }
        }
        return;
    }
    // The shown area's place on the monitor, clipped to it.
    const int left = cut.left + cut.shown.left, top = cut.top + cut.shown.top;
    const int firstX = std::max(0, left), endX = std::min(monitor.width, left + shownWidth);
    const int firstY = std::max(0, top), endY = std::min(monitor.height, top + cut.shown.Height());
    if (firstX >= endX) return;
    for (int y = firstY; y < endY; ++y)
        std::memcpy(PixelOf(monitor, firstX, y),
                    pixels + std::size_t(y - top) * std::size_t(shownWidth) + std::size_t(firstX - left),
                    std::size_t(endX - firstX) * 4);
}

void FillRows(const PictureRows& rows, std::uint32_t colour)
{
    for (int y = 0; y < rows.height; ++y) std::fill_n(PixelOf(rows, 0, y), rows.width, colour);
}
