#include "module/turning_desktop.h"

#include <utility>

namespace {

// The view's context current for what is released next; when it cannot be,
// none is, so that nothing released lands in another view's context (the
// view's own context takes its textures along when it goes).
void ReleaseOn(MonitorTurn& turn)
{
    if (!wglMakeCurrent(turn.view->deviceContext, turn.view->renderingContext))
        wglMakeCurrent(nullptr, nullptr);
    turn.saver.reset();
}

}  // namespace

TurningDesktop::TurningDesktop(MonitorPicture primary, std::int32_t triangleRate,
                               std::unique_ptr<DatFile> dataFile, std::function<std::uint32_t()> ticks)
    : triangleRate_(triangleRate), ticks_(std::move(ticks)),
      primary_(TurnOn(std::move(primary), std::move(dataFile)))
{}

// The one way a monitor's Saver is made.
MonitorTurn TurningDesktop::TurnOn(MonitorPicture monitor, std::unique_ptr<DatFile> dataFile) const
{
    return {monitor.view, std::make_unique<Saver>(*monitor.view, std::move(monitor.picture), monitor.aspect,
                                                  triangleRate_, std::move(dataFile), ticks_)};
}

TurningDesktop::~TurningDesktop()
{
    if (others_.empty()) return;
    for (auto turn = others_.rbegin(); turn != others_.rend(); ++turn) ReleaseOn(*turn);
    ReleaseOn(primary_);
}

const Saver& TurningDesktop::TurnAlso(MonitorPicture other)
{
    others_.push_back(TurnOn(std::move(other), nullptr));
    return *others_.back().saver;
}

void TurningDesktop::ForgetMonitor(const Saver& saver)
{
    for (auto turn = others_.begin(); turn != others_.end(); ++turn) {
        if (turn->saver.get() != &saver) continue;
        ReleaseOn(*turn);
        others_.erase(turn);
        primary_.view->MakeCurrent();
        return;
    }
}

void TurningDesktop::Start()
{
    primary_.saver->Start();
    if (others_.empty()) return;
    for (MonitorTurn& turn : others_) {
        turn.view->MakeCurrent();
        turn.saver->Start();
    }
    primary_.view->MakeCurrent();
}

bool TurningDesktop::Frame()
{
    primary_.saver->DrawFrame();
    if (others_.empty()) return true;
    const float angle = primary_.saver->RotationAngle();
    for (MonitorTurn& turn : others_) {
        turn.view->MakeCurrent();
        turn.saver->DrawFrameAt(angle);
    }
    primary_.view->MakeCurrent();
    return true;
}
