// Times the blur that a full-screen start gives the desktop's picture when
// the saver locks the computer, once per monitor, at 1024 x 768, 1920 x 1080
// and 3840 x 2160, with the spread each size gets. Beside it, in the same
// run, the capture of a picture of the same size from a device context in
// memory: the least a start spends on each picture anyway (a capture of the
// screen reads from the X server as well). Prints the median of five of
// each and their ratio.
#include "bench/support/timing.h"
#include "content/picture_blur.h"
#include "framework/bitmap.h"
#include "framework/canvas.h"
#include "host/desktop_capture.h"
#include "host/locked_screen.h"

#include <windows.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 5;

// A screen of the size with something on every row.
std::unique_ptr<TBitmap> Screen(int width, int height)
{
    auto screen = std::make_unique<TBitmap>();
    screen->SetPixelFormat(pf32bit);
    screen->SetSize(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = screen->ScanLine(y);
        for (int i = 0; i < width * 4; ++i) row[i] = std::uint8_t(i * 7 + y * 3);
    }
    return screen;
}

}  // namespace

int main()
{
    struct Size {
        int width, height;
    } sizes[] = {{1024, 768}, {1920, 1080}, {3840, 2160}};
    std::printf("%-11s %7s %12s %12s %7s\n", "screen", "spread", "blur ms", "capture ms", "ratio");
    for (const Size& size : sizes) {
        const std::unique_ptr<TBitmap> screen = Screen(size.width, size.height);
        const RECT area{0, 0, size.width, size.height};
        std::vector<double> blur, capture;
        for (int run = 0; run < kRuns; ++run) {
            double start = Seconds();
            std::unique_ptr<TBitmap> picture = CaptureDesktopFrom(screen->Canvas()->Handle(), area);
            capture.push_back(Seconds() - start);
            start = Seconds();
            BlurUnreadable(*picture);
            blur.push_back(Seconds() - start);
        }
        const double blurMs = Median(blur) * 1000, captureMs = Median(capture) * 1000;
        std::printf("%4dx%-6d %7.1f %12.1f %12.1f %7.2f\n", size.width, size.height,
                    UnreadableSpread(size.width, size.height), blurMs, captureMs, blurMs / captureMs);
    }
    return 0;
}
