#include "host/monitor_covers.h"

#include "framework/control.h"
#include "framework/graphics.h"
#include "framework/sysutils.h"

void PlaceOn(TForm& cover, const DisplayMonitor& monitor)
{
    cover.SetBounds(monitor.area.left, monitor.area.top, monitor.area.right - monitor.area.left,
                    monitor.area.bottom - monitor.area.top);
}

const DisplayMonitor* OtherMonitorNamed(const std::vector<DisplayMonitor>& monitors,
                                        const std::string& device)
{
    for (const DisplayMonitor& monitor : monitors)
        if (!monitor.primary && monitor.device == device) return &monitor;
    return nullptr;
}

std::vector<std::unique_ptr<TForm>> CoverOtherMonitors(const TForm& form,
                                                       const std::vector<DisplayMonitor>& monitors)
{
    std::vector<std::unique_ptr<TForm>> covers;
    for (const DisplayMonitor& monitor : monitors)
        if (!monitor.primary) covers.push_back(CoverMonitor(form, monitor));
    return covers;
}

std::unique_ptr<TForm> CoverMonitor(const TForm& form, const DisplayMonitor& monitor)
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
    // The form's own input events, and so its handlers and its move count.
    cover->OnKeyDown = form.OnKeyDown;
    cover->OnMouseDown = form.OnMouseDown;
    cover->OnMouseMove = form.OnMouseMove;
    cover->Show();
    return cover;
}

std::vector<std::unique_ptr<GlView>> MakeCoverViews(const std::vector<std::unique_ptr<TForm>>& covers,
                                                    const SystemCalls& system)
{
    std::vector<std::unique_ptr<GlView>> views;
    for (const std::unique_ptr<TForm>& cover : covers) {
        std::unique_ptr<GlView> view;
        try {
            view = std::make_unique<GlView>(cover.get(), 1, system.createGlContext);
        } catch (const Exception&) {
            // No view: the monitor stays black and the run goes on.
        }
        views.push_back(std::move(view));
    }
    return views;
}
