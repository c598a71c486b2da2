/*
 * Builds and prepares the dialog at once, and leaves hiding its owner window to a single idle
 * call, which then stops itself.
 */
#include "host/settings_run.h"

#include "framework/application.h"

SettingsRun::SettingsRun(const Settings& settings, const SystemCalls& system)
    : dialog_(std::make_unique<SettingsDialog>(nullptr, settings, system))
{
    dialog_->Prepare();
    idle_ = std::make_unique<IdleWork>([this](TObject*, bool& done) {
        done = false;
        Idle();
    });
}

void SettingsRun::Idle()
{
    ShowWindow(GetWindow(dialog_->Handle(), GW_OWNER), SW_HIDE);
    idle_->Stop();
}
