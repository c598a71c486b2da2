// The settings dialog: the display mode, sound, the blur of a locked
// screen's desktop, the module's custom strings, OK, and the link to the
// maker's page. Laid out at 96 pixels per inch.
#pragma once

#include "framework/controls.h"
#include "framework/form.h"
#include "host/settings.h"
#include "shared/system_calls.h"

class SettingsDialog : public TForm {
public:
    // The design layout, its controls holding `settings`; hidden until
    // Prepare. The link opens through `system`.
    SettingsDialog(TComponent* owner, const Settings& settings, const SystemCalls& system);

    // As a settings run shows it: captioned "<module> Screensaver
    // Settings", at the density of its monitor, with the controls the
    // module offers.
    void Prepare();

    TPanel* contents;
    TGroupBox* hardwareGroup;
    TComboBox* resolutionList;
    TLabel* resolutionLabel;
    TCheckBox* soundCheck;
    TGroupBox* privacyGroup;
    TCheckBox* blurCheck;
    TGroupBox* customizeGroup;
    TMemo* customStringsMemo;
    TButton* okButton;
    TButton* defaultButton;
    TLabel* webLink;

    // OK: writes the settings, then closes.
    void SaveAndClose();
    // Default: the module's own custom strings.
    void RestoreDefaultStrings();
    // The link: opens its target, then closes.
    void OpenWebLink();

private:
    void CreateControls();

    const SystemCalls& system_;
    Settings settings_;
};
