// TForm1: the program's one form, and the owner of the run. Full screen, it
// is the window the OpenGL view draws into; in a preview, the hidden holder
// of the logo; in settings mode, the dialog. Its constructor does the whole
// start-up of the run mode the command line selects.
#pragma once

#include "framework/component.h"
#include "framework/control.h"
#include "framework/controls.h"
#include "framework/form.h"
#include "framework/image.h"
#include "framework/sysutils.h"
#include "framework/timer.h"
#include "host/run_state.h"

#include <functional>
#include <string>

class TForm1 : public TForm {
public:
    TPanel* Panel1;
    TGroupBox* GroupBox1;
    TComboBox* res;
    TLabel* Label1;
    TCheckBox* sound;
    TGroupBox* customBox;
    TMemo* customStrings;
    TButton* Button1;
    TButton* Button2;
    TLabel* Label2;
    TTimer* stop;
    TImage* Logo;

    // The run of `commandLine`, making its system calls through `system`.
    TForm1(TComponent* owner, const CommandLine& commandLine, const SystemCalls& system);
    // Raises OnDestroy, and so the teardown, while the run still exists: a
    // form deleted directly would raise it only in the base destructor,
    // after the run is gone.
    ~TForm1() override;

    RunState run;

    void FormMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void FormMouseMove(TObject* sender, TShiftState shift, int x, int y);
    void FormDestroy(TObject* sender);
    void Button2Click(TObject* sender);
    void Button1Click(TObject* sender);
    void Label2Click(TObject* sender);
    void stopTimer(TObject* sender);
    void AppIdle(TObject* sender, bool& done);

    void BuildModeTable();
    void LoadSettings();

private:
    void CreateComponents();
    void LoadLogo();
    void SetUpPreview();
    void SetUpSettings();
    void CopyPreviewLogo();
    void ReadStoredValue(const std::function<void()>& read, const std::function<void()>& useDefault,
                         std::string& firstError);

    // A preview copies its logo on this timer's ticks, and waits in the
    // message loop between them.
    TTimer* previewTimer_ = nullptr;
};

// The registry key of the stored settings, under HKEY_CURRENT_USER or
// HKEY_LOCAL_MACHINE.
std::string SettingsKey();

extern TForm1* Form1;
