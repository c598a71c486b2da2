#include "host/other_monitors.h"

#include "framework/control.h"
#include "framework/graphics.h"
#include "framework/sysutils.h"

#include <algorithm>

namespace {

void PlaceOn(TForm& cover, const DisplayMonitor& monitor)
{
    cover.SetBounds(monitor.area.left, monitor.area.top, monitor.area.right - monitor.area.left,
                    monitor.area.bottom - monitor.area.top);
}

// The monitor of `monitors` other than the primary one whose device is
// `device`; null when there is none (it is gone, or it is now the primary).
const DisplayMonitor* OtherMonitorNamed(const std::vector<DisplayMonitor>& monitors,
                                        const std::string& device)
{
    for (const DisplayMonitor& monitor : monitors)
        if (!monitor.primary && monitor.device == device) return &monitor;
    return nullptr;
}

// A black, borderless, topmost window without a cursor over `monitor`,
// shown, with the input events of the run's window.
std::unique_ptr<TForm> CoverMonitor(const TForm& window, const DisplayMonitor& monitor)
{
    auto cover = std::make_unique<TForm>(nullptr);
    cover->SetBorderStyle(bsNone);
    cover->SetFormStyle(fsStayOnTop);
    cover->SetColor(clBlack);
    cover->SetCursor(crNone);
    // On its monitor whatever that monitor's density: not maximized, a
    // cover would otherwise take the rectangle the system suggests.
    cover->SetPosition(poFixed);
    PlaceOn(*cover, monitor);
    cover->OnKeyDown = window.OnKeyDown;
    cover->OnMouseDown = window.OnMouseDown;
    cover->OnMouseMove = window.OnMouseMove;
    cover->Show();
    return cover;
}

}  // namespace

OtherMonitors CoverOtherMonitors(const TForm& window, const std::vector<DisplayMonitor>& monitors,
                                 DesktopPictures* pictures)
{
    OtherMonitors others;
    for (const DisplayMonitor& monitor : monitors) {
        if (monitor.primary) continue;
        auto other = std::make_unique<OtherMonitor>();
        other->device = monitor.device;
        if (pictures) other->picture = pictures->Of(monitor.area);
        others.push_back(std::move(other));
    }
    for (const std::unique_ptr<OtherMonitor>& other : others)
        other->cover = CoverMonitor(window, *OtherMonitorNamed(monitors, other->device));
    return others;
}

void MakeViews(OtherMonitors& others, const SystemCalls& system)
{
    for (const std::unique_ptr<OtherMonitor>& other : others) {
        if (!other->picture.bitmap) continue;
        try {
            other->view = std::make_unique<GlView>(other->cover.get(), 1, system);
        } catch (const Exception&) {
            // No view: the monitor stays black and the run goes on.
        }
    }
}

void FollowMonitors(OtherMonitors& others, const TForm& window, const std::vector<DisplayMonitor>& monitors,
                    TurningDesktop* turning)
{
    for (auto other = others.begin(); other != others.end();) {
        if (OtherMonitorNamed(monitors, (*other)->device)) {
            ++other;
            continue;
        }
        // Its Saver first, while its view's context is current; then its
        // view and its cover.
        if (turning && (*other)->turn) turning->ForgetMonitor(*(*other)->turn);
        other = others.erase(other);
    }

    for (const DisplayMonitor& monitor : monitors) {
        if (monitor.primary || std::any_of(others.begin(), others.end(), [&](const auto& other) {
                return other->device == monitor.device;
            }))
            continue;
        auto other = std::make_unique<OtherMonitor>();
        other->device = monitor.device;
        other->cover = CoverMonitor(window, monitor);
        others.push_back(std::move(other));
    }
    for (const std::unique_ptr<OtherMonitor>& other : others)
        PlaceOn(*other->cover, *OtherMonitorNamed(monitors, other->device));
}
