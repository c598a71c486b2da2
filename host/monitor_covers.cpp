#include "host/monitor_covers.h"

#include "host/kestrunef.h"

std::vector<DisplayMonitor> SystemMonitors()
{
    std::vector<DisplayMonitor> monitors;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, LPRECT, LPARAM found) -> BOOL {
            MONITORINFO info{};
            info.cbSize = sizeof info;
            if (GetMonitorInfoA(monitor, &info))
                reinterpret_cast<std::vector<DisplayMonitor>*>(found)->push_back(
                    {info.rcMonitor, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

std::vector<std::unique_ptr<TForm>> CoverOtherMonitors(TForm1& form, const std::vector<DisplayMonitor>& monitors)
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
        cover->OnKeyDown = [&form](TObject* s, WORD& key, TShiftState shift) { form.FormKeyDown(s, key, shift); };
        cover->OnMouseDown = [&form](TObject* s, TMouseButton b, TShiftState shift, int x, int y) {
            form.FormMouseDown(s, b, shift, x, y);
        };
        cover->OnMouseMove = [&form](TObject* s, TShiftState shift, int x, int y) { form.FormMouseMove(s, shift, x, y); };
        cover->Show();
        covers.push_back(std::move(cover));
    }
    return covers;
}
