/*
 * Chooses between a live capture and the wallpaper for each area asked for; `system` is held by
 * reference and must outlive the object.
 */
#include "host/desktop_pictures.h"

#include <string>
#include <utility>

namespace {

bool IsUsersDesktop(const std::wstring& name)
{
    // The comparison ignores case and locale, so "default" matches too.
    return name.empty() || CompareStringOrdinal(name.c_str(), -1, L"Default", -1, TRUE) == CSTR_EQUAL;
}

}  // namespace

DesktopPictures::DesktopPictures(const SystemCalls& system, std::vector<DisplayMonitor> monitors)
    : system_(system), monitors_(std::move(monitors)),
      onUsersDesktop_(IsUsersDesktop(system.threadDesktopName()))
{}

DesktopSnapshot DesktopPictures::Of(const RECT& area)
{
    if (onUsersDesktop_) {
        DesktopSnapshot captured = CaptureMonitor(system_, area);
        if (captured.bitmap) return captured;
    }
    // A failed capture also lands here. The wallpaper object is kept, so later areas reuse it.
    if (!wallpaper_) wallpaper_.emplace(system_, monitors_);
    return wallpaper_->PictureOf(area);
}

DesktopSnapshot DesktopPictures::Primary()
{
    return Of(PrimaryScreenArea(system_));
}
