/*
 * Shows the settings in a form built in code and turns the user's edits back into stored ones. The
 * constructor lays out the controls at design size and fills them from its own copy of the
 * settings. Prepare must follow, as it scales the form, hides what the module does not offer and
 * makes the contents visible. Edits stay in the controls until OK collects them into that copy and
 * writes it; the link closes the dialog without saving.
 */
#include "host/settings_dialog.h"

#include "framework/dpi_scaling.h"
#include "framework/graphics.h"
#include "framework/strings.h"
#include "framework/wide_text.h"
#include "host/display_modes.h"
#include "host/form_design.h"
#include "host/web_link.h"
#include "module/saver_module.h"

SettingsDialog::SettingsDialog(TComponent* owner, const Settings& settings, const SystemCalls& system)
    : TForm(owner), system_(system), settings_(settings)
{
    ApplyFormDesign(*this);
    CreateControls();
    // The modes go in behind the entry that CreateControls added, so the first listed mode is item
    // 1. The list has to be full before the stored item number is selected in it.
    for (const ListedMode& mode : ListDisplayModes(system.enumDisplaySettings))
        resolutionList->AddItem(mode.text);
    resolutionList->SetItemIndex(settings_.resolution);
    soundCheck->SetChecked(settings_.sound);
    blurCheck->SetChecked(settings_.blurWhenLocked);
    customStringsMemo->Lines().Assign(settings_.customStrings);
}

void SettingsDialog::CreateControls()
{
    // Bounds are relative to the parent, the second constructor argument: the Default button at
    // (184, 160) in a group at (8, 168) lands at (192, 328) on this panel.
    contents = new TPanel(this, this);
    contents->SetBounds(0, 0, 280, 416);
    contents->SetAlign(alClient);
    contents->Hide();
    contents->SetTabOrder(0);

    hardwareGroup = new TGroupBox(this, contents);
    hardwareGroup->SetBounds(8, 8, 265, 89);
    hardwareGroup->SetCaption("Hardware Settings");
    hardwareGroup->SetTabOrder(0);

    resolutionList = new TComboBox(this, hardwareGroup);
    resolutionList->SetBounds(64, 24, 193, 21);
    resolutionList->SetItemHeight(13);
    resolutionList->AddItem("desktop resolution");
    resolutionList->SetTabOrder(0);

    resolutionLabel = new TLabel(this, hardwareGroup);
    resolutionLabel->SetBounds(8, 27, 50, 13);
    resolutionLabel->SetCaption("Resolution");

    soundCheck = new TCheckBox(this, hardwareGroup);
    soundCheck->SetBounds(8, 64, 97, 17);
    soundCheck->SetCaption("Enable Sound");
    soundCheck->SetChecked(true);
    soundCheck->SetTabOrder(1);

    privacyGroup = new TGroupBox(this, contents);
    privacyGroup->SetBounds(8, 104, 265, 57);
    privacyGroup->SetCaption("Privacy");
    privacyGroup->SetTabOrder(1);

    // Two lines: the caption wraps.
    blurCheck = new TCheckBox(this, privacyGroup);
    blurCheck->SetBounds(8, 18, 249, 30);
    blurCheck->SetCaption("Blur the desktop when the screen saver locks the computer");
    blurCheck->SetChecked(true);
    blurCheck->SetTabOrder(0);

    customizeGroup = new TGroupBox(this, contents);
    customizeGroup->SetBounds(8, 168, 265, 193);
    customizeGroup->SetCaption("Customize");
    customizeGroup->SetTabOrder(2);

    customStringsMemo = new TMemo(this, customizeGroup);
    customStringsMemo->SetBounds(8, 16, 249, 137);
    customStringsMemo->SetTabOrder(0);

    okButton = new TButton(this, contents);
    okButton->SetBounds(200, 368, 75, 25);
    okButton->SetCaption("OK");
    okButton->SetAnchors(akLeft | akBottom);
    okButton->SetTabOrder(3);
    okButton->OnClick = [this](TObject*) { SaveAndClose(); };

    defaultButton = new TButton(this, customizeGroup);
    defaultButton->SetBounds(184, 160, 75, 25);
    defaultButton->SetCaption("Default");
    defaultButton->SetTabOrder(1);
    defaultButton->OnClick = [this](TObject*) { RestoreDefaultStrings(); };

    webLink = new TLabel(this, contents);
    webLink->SetBounds(0, 400, 280, 16);
    webLink->SetAlign(alBottom);
    webLink->SetAlignment(taCenter);
    webLink->SetCaption(MakerLink().caption);
    webLink->SetCursor(crHandPoint);
    webLink->SetColor(clBtnFace);
    TFont linkFont = DesignFont();
    linkFont.Height = -13;
    linkFont.Color = clNavy;
    linkFont.Style = fsBold | fsUnderline;
    webLink->SetFont(linkFont);
    webLink->OnClick = [this](TObject*) { OpenWebLink(); };
}

void SettingsDialog::Prepare()
{
    SetCaption(SaverName() + " Screensaver Settings");
    // Designed at 96 pixels per inch: at the density of the monitor it opens
    // on the dialog keeps its proportions, and it follows the density of any
    // monitor it is moved to.
    ScaleTo(MonitorPixelsPerInch());
    // The shorter height is a design figure too, and ScaleTo does not cover it because it is set
    // afterwards. MulDiv converts it to the density now in force: 244 becomes 366 at 144 pixels
    // per inch.
    if (!SaverHasCustomStrings()) {
        customizeGroup->Hide();
        // OK (anchored to the bottom) and the link (aligned there) move up.
        SetHeight(MulDiv(244, PixelsPerInch(), kDesignPixelsPerInch));
    }
    contents->Show();
    // A hidden box keeps its check mark, so OK writes back the sound setting that was read. The
    // memo in a hidden group likewise keeps its strings.
    soundCheck->SetVisible(SaverHasSoundOption());
}

void SettingsDialog::SaveAndClose()
{
    settings_.resolution = resolutionList->ItemIndex();
    settings_.sound = soundCheck->Checked();
    settings_.blurWhenLocked = blurCheck->Checked();
    settings_.customStrings.Assign(customStringsMemo->Lines());
    // This may change storedUnder in the dialog's copy. If it raises, Close is not reached.
    WriteSettings(settings_);
    Close();
}

// The module works on a list of the memo's lines, which then goes back into
// the memo in one piece.
void SettingsDialog::RestoreDefaultStrings()
{
    // Only the memo changes in this method; settings_ and the stored strings stay as they were
    // until OK.
    TStringList lines;
    lines.Assign(customStringsMemo->Lines());
    SaverDefaultStrings(lines);
    customStringsMemo->Lines().Assign(lines);
}

void SettingsDialog::OpenWebLink()
{
    // The link's target and its wide copy are temporaries that live until the call returns, so the
    // pointer from c_str stays valid throughout it.
    system_.shellExecute(Handle(), L"open", WideText(MakerLink().target).c_str(), nullptr, nullptr,
                         SW_SHOWNORMAL);
    Close();
}
