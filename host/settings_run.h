// The settings run (/c): the settings dialog until it closes.
#pragma once

#include "host/idle_work.h"
#include "host/settings.h"
#include "host/settings_dialog.h"
#include "shared/system_calls.h"

#include <memory>

class SettingsRun {
public:
    SettingsRun(const Settings& settings, const SystemCalls& system);

    SettingsDialog& Dialog() const { return *dialog_; }

private:
    // Once: hides the dialog's owner window, then lets the loop wait.
    void Idle();

    std::unique_ptr<SettingsDialog> dialog_;
    std::unique_ptr<IdleWork> idle_;
};
