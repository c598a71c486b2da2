#include "host/desktop_wallpaper.h"

#include "content/picture_rows.h"
#include "content/wallpaper_layout.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

const wchar_t kDesktopKey[] = L"Control Panel\\Desktop";

// A number the user's desktop key holds under `name`: the text of a
// decimal number, as Windows writes it, or a number; 0 for none, or for a
// value that is neither.
int StoredNumber(const wchar_t* name)
{
    wchar_t text[16] = {};
    DWORD type = REG_NONE, size = sizeof text - sizeof(wchar_t);  // room for an ending the text may lack
    if (RegGetValueW(HKEY_CURRENT_USER, kDesktopKey, name, RRF_RT_REG_SZ | RRF_RT_REG_DWORD | RRF_NOEXPAND,
                     &type, text, &size) != ERROR_SUCCESS)
        return 0;
    if (type == REG_DWORD) {
        DWORD number;
        std::memcpy(&number, text, sizeof number);
        return int(number & 0x7FFFFFFF);
    }
    int number = 0;
    for (const wchar_t* digit = text; *digit; ++digit) {
        if (*digit < L'0' || *digit > L'9' || number > 100000) return 0;
        number = number * 10 + (*digit - L'0');
    }
    return number;
}

// The system's one wallpaper, in the position the user's values give, over
// all of `virtualScreen`.
WallpaperChoice SystemWallpaper(const SystemCalls& system, const RECT& virtualScreen)
{
    wchar_t file[MAX_PATH + 1] = {};
    if (!system.systemParametersInfo(SPI_GETDESKWALLPAPER, MAX_PATH, file, 0)) file[0] = L'\0';
    const WallpaperPosition position =
        PositionOfStyle(StoredNumber(L"WallpaperStyle"), StoredNumber(L"TileWallpaper"));
    return {{{virtualScreen, file}}, int(position), system.desktopColour()};
}

std::int64_t Overlap(const RECT& a, const RECT& b)
{
    const std::int64_t width = std::int64_t(std::min(a.right, b.right)) - std::max(a.left, b.left);
    const std::int64_t height = std::int64_t(std::min(a.bottom, b.bottom)) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// The file of the choice's monitor that covers most of `area`; none where
// none covers any of it.
std::wstring FileFor(const WallpaperChoice& choice, const RECT& area)
{
    const WallpaperChoice::Monitor* best = nullptr;
    std::int64_t most = 0;
    for (const WallpaperChoice::Monitor& monitor : choice.monitors)
        if (const std::int64_t shared = Overlap(monitor.area, area); shared > most) {
            most = shared;
            best = &monitor;
        }
    return best ? best->file : std::wstring();
}

PixelArea AreaOf(const RECT& r)
{
    return {int(r.left), int(r.top), int(r.right), int(r.bottom)};
}

// 0x00RRGGBB, as a 32-bit picture's rows hold it.
std::uint32_t RowColour(COLORREF colour)
{
    return std::uint32_t(GetRValue(colour)) << 16 | std::uint32_t(GetGValue(colour)) << 8 | GetBValue(colour);
}

// The picture file laid onto a monitor's rows; nothing where it cannot be
// read or decoded, or is too large.
void LayFile(const SystemCalls& system, const PictureRows& rows, const std::wstring& file,
             WallpaperPosition position, const PixelArea& monitor, const PixelArea& virtualScreen)
{
    const SIZE size = system.pictureSize(file);
    if (size.cx <= 0 || size.cy <= 0 || size.cx > kLargestPictureSide || size.cy > kLargestPictureSide ||
        std::uint64_t(size.cx) * std::uint64_t(size.cy) > kMostWallpaperPixels)
        return;
    const WallpaperCut cut = CutForMonitor(int(size.cx), int(size.cy), position, monitor, virtualScreen);
    const std::vector<std::uint32_t> pixels = system.decodePicture(
        file, RECT{cut.part.left, cut.part.top, cut.part.right, cut.part.bottom}, SIZE{cut.width, cut.height},
        RECT{cut.shown.left, cut.shown.top, cut.shown.right, cut.shown.bottom});
    if (pixels.size() != std::size_t(cut.shown.Width()) * std::size_t(cut.shown.Height())) return;
    LayCut(rows, pixels.data(), cut);
}

}  // namespace

DesktopWallpaper::DesktopWallpaper(const SystemCalls& system, const std::vector<DisplayMonitor>& monitors)
    : system_(system), choice_(), virtualScreen_(PrimaryScreenArea(system)), primary_(virtualScreen_)
{
    for (const DisplayMonitor& monitor : monitors) {
        UnionRect(&virtualScreen_, &virtualScreen_, &monitor.area);
        if (monitor.primary) primary_ = monitor.area;
    }
    std::optional<WallpaperChoice> shell = system.shellWallpaper();
    choice_ = shell ? std::move(*shell) : SystemWallpaper(system, virtualScreen_);
}

DesktopSnapshot DesktopWallpaper::PictureOf(const RECT& area) const
{
    const bool hasSize = area.right > area.left && area.bottom > area.top;
    const PixelArea monitor =
        hasSize ? AreaOf(area)
                : PixelArea{int(area.left), int(area.top), int(area.left) + 1024, int(area.top) + 768};
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf32bit);
    bitmap->SetSize(monitor.Width(), monitor.Height());
    const PictureRows rows = RowsOf(*bitmap);
    FillRows(rows, RowColour(choice_.background));

    const WallpaperPosition position = PositionOfNumber(choice_.position);
    const std::wstring file = FileFor(choice_, position == WallpaperPosition::span ? primary_ : area);
    if (!file.empty()) LayFile(system_, rows, file, position, monitor, AreaOf(virtualScreen_));
    return {std::move(bitmap), float(monitor.Width()) / float(monitor.Height())};
}
