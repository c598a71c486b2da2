#include "host/monitor_covers.h"

#include "framework/control.h"
#include "framework/graphics.h"

std::vector<std::unique_ptr<TForm>> CoverOtherMonitors(const TForm& form,
                                                       const std::vector<DisplayMonitor>& monitors)
{
    std::vector<std::unique_ptr<TForm>> covers;
    for (const DisplayMonitor& monitor : monitors) {
        if (monitor.primary) continue;
        auto cover = std::make_unique<TForm>(nullptr);
        cover->SetBorderStyle(bsNone);
        cover->SetFormStyle(fsStayOnTop);
        cover->SetColor(clBlack);
        cover->SetCursor(crNone);
        cover->SetBounds(monitor.area.left, monitor.area.top, monitor.area.right - monitor.area.left,
                         monitor.area.bottom - monitor.area.top);
        // The form's own input events, and so its handlers and its move count.
        cover->OnKeyDown = form.OnKeyDown;
        cover->OnMouseDown = form.OnMouseDown;
        cover->OnMouseMove = form.OnMouseMove;
        cover->Show();
        covers.push_back(std::move(cover));
    }
    return covers;
}
