/*
 * Turns the desktop on several monitors in step. Each monitor has a Saver and a view with its own
 * context, so the code makes a view's context current before its Saver starts, draws or is
 * released. The primary Saver sets the angle and the others follow it. With no other monitor the
 * context is never switched here.
 */
#include "host/turning_desktop_effect.h"

#include "framework/files.h"
#include "framework/sysutils.h"
#include "module/saver_module.h"

#include <cstdlib>
#include <ctime>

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

TurningDesktopEffect::TurningDesktopEffect(GlView& view, std::unique_ptr<Saver> saver,
                                           std::vector<MonitorTurn> others)
    : primary_{&view, std::move(saver)}, others_(std::move(others))
{}

TurningDesktopEffect::~TurningDesktopEffect()
{
    // The primary Saver then goes with the member, in whatever context is current.
    if (others_.empty()) return;
    for (auto turn = others_.rbegin(); turn != others_.rend(); ++turn) ReleaseOn(*turn);
    ReleaseOn(primary_);
}

void TurningDesktopEffect::ForgetMonitor(const GlView& view)
{
    for (auto turn = others_.begin(); turn != others_.end(); ++turn) {
        if (turn->view != &view) continue;
        ReleaseOn(*turn);
        // Released before the erase, which moves later entries down over this one. The erase also
        // invalidates the loop's iterator, hence the return straight after; a view that is not
        // listed changes nothing.
        others_.erase(turn);
        primary_.view->MakeCurrent();
        return;
    }
}

void TurningDesktopEffect::Start()
{
    primary_.saver->Start();
    if (others_.empty()) return;
    for (MonitorTurn& turn : others_) {
        turn.view->MakeCurrent();
        turn.saver->Start();
    }
    primary_.view->MakeCurrent();
}

bool TurningDesktopEffect::Frame()
{
    primary_.saver->DrawFrame();
    if (others_.empty()) return true;
    // Read after the primary Saver has drawn, so every other monitor shows the angle of this same
    // frame.
    const float angle = primary_.saver->RotationAngle();
    for (MonitorTurn& turn : others_) {
        turn.view->MakeCurrent();
        turn.saver->DrawFrameAt(angle);
    }
    // Restores what the next call relies on: the primary Saver draws first, without making its
    // context current itself here.
    primary_.view->MakeCurrent();
    return true;
}

std::unique_ptr<Saver> MakeTurningDesktop(GlView& view, std::unique_ptr<TBitmap> desktop, float aspect,
                                          std::int32_t triangleRate, std::uint32_t (*ticks)())
{
    // Without a seed, rand would give the same sequence in every run.
    std::srand(unsigned(std::time(nullptr)));
    std::unique_ptr<DatFile> dataFile;
    const std::string dataFileName = SaverName() + ".dat";
    // A file that is present is used even if the module does not need it; one that is absent and
    // not needed leaves dataFile null.
    if (FileExists(dataFileName))
        dataFile = std::make_unique<DatFile>(dataFileName);
    else if (SaverNeedsDataFile())
        throw Exception("Can't find " + dataFileName);
    return std::make_unique<Saver>(view, std::move(desktop), aspect, triangleRate, std::move(dataFile),
                                   ticks);
}
