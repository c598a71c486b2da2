// Times reads of every pixel of a 512 x 256 logo-sized bitmap through the
// bitmap canvas's own Pixel, against GDI's GetPixel on the canvas's DC, and
// prints both and their ratio. The canvas is read twice: fresh, as the logo
// intro reads a decoded picture, and after GDI has drawn on it. All three
// passes must agree on every colour.
#include "framework/bitmap.h"
#include "framework/canvas.h"
#include "framework/graphics.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 256;

double Seconds()
{
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return double(count.QuadPart) / double(frequency.QuadPart);
}

template <typename Read>
double Time(Read read, std::uint64_t& sum)
{
    const double start = Seconds();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) sum += read(x, y);
    return Seconds() - start;
}

}  // namespace

int main()
{
    TBitmap bitmap;
    bitmap.SetSize(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        std::uint8_t* row = bitmap.ScanLine(y);
        for (int i = 0; i < kWidth * 3; ++i) row[i] = std::uint8_t(i * 7 + y);
    }
    TCanvas& canvas = *bitmap.Canvas();
    auto own = [&](int x, int y) { return canvas.Pixel(x, y); };

    std::uint64_t fresh = 0, drawn = 0, gdi = 0;
    const double freshSeconds = Time(own, fresh);
    const TColor corner = bitmap.Pixel(0, 0);
    canvas.Brush.Color = corner ^ 0xFFFFFF;
    canvas.FillRect(RECT{0, 0, 1, 1});
    canvas.Brush.Color = corner;
    canvas.FillRect(RECT{0, 0, 1, 1});  // the picture is as before, drawn by GDI
    const double drawnSeconds = Time(own, drawn);
    HDC dc = canvas.Handle();
    const double gdiSeconds = Time([&](int x, int y) { return GetPixel(dc, x, y); }, gdi);
    if (fresh != gdi || drawn != gdi) {
        std::printf("canvas Pixel and GetPixel disagree\n");
        return 1;
    }
    const double reads = double(kWidth) * kHeight;
    std::printf("pixel reads per pass: %.0f\n", reads);
    std::printf("canvas Pixel, fresh:      %8.1f ns per read\n", freshSeconds / reads * 1e9);
    std::printf("canvas Pixel, after GDI:  %8.1f ns per read\n", drawnSeconds / reads * 1e9);
    std::printf("GDI GetPixel:             %8.1f ns per read\n", gdiSeconds / reads * 1e9);
    std::printf("GetPixel / canvas Pixel (fresh): %.1f\n", gdiSeconds / freshSeconds);
    std::printf("GetPixel / canvas Pixel (after GDI): %.1f\n", gdiSeconds / drawnSeconds);
    return 0;
}
