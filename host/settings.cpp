// The settings: the display-mode list, the stored settings in the registry,
// and the dialog's buttons and link.
//
// The settings live under the user's own key when it exists, otherwise
// under the machine's, where an administrator's choice applies to every
// user who saved nothing of their own. OK writes where they were read from;
// a user who may not write the machine's key gets a key of their own.
#include "framework/application.h"
#include "framework/registry.h"
#include "framework/strings.h"
#include "framework/sysutils.h"
#include "framework/wide_text.h"
#include "host/kestrunef.h"
#include "host/mode_list.h"
#include "host/web_link.h"
#include "module/saver_module.h"

std::string SettingsKey()
{
    return "SOFTWARE\\Tessaloom\\" + SaverName();
}

void TForm1::BuildModeTable()
{
    FillModeList(*res, run.ModeTable, RunState::kModeTableRows, run.system.enumDisplaySettings);
}

// Reads one stored value into the form. In a settings run a value that
// cannot be read takes its default instead, so that OK can write a sound
// one; the first such error is kept for the error box.
void TForm1::ReadStoredValue(const std::function<void()>& read, const std::function<void()>& useDefault,
                             std::string& firstError)
{
    try {
        read();
    } catch (const Exception& e) {
        if (run.commandLine.mode != RunMode::Settings) throw;
        if (firstError.empty()) firstError = e.Message();
        useDefault();
    }
}

void TForm1::LoadSettings()
{
    std::string unreadable;
    {
        TRegistry reg;
        reg.SetRootKey(HKEY_CURRENT_USER);
        bool stored = reg.KeyExists(SettingsKey());
        if (!stored) {
            reg.SetRootKey(HKEY_LOCAL_MACHINE);
            stored = reg.KeyExists(SettingsKey());
        }
        run.settingsRoot = reg.RootKey();
        if (stored) {
            reg.OpenKeyReadOnly(SettingsKey());
            ReadStoredValue([&] { res->SetItemIndex(reg.ReadInteger("resolution")); },
                            [&] { res->SetItemIndex(0); }, unreadable);
            ReadStoredValue([&] { sound->SetChecked(reg.ReadInteger("sound") != 0); },
                            [&] { sound->SetChecked(true); }, unreadable);
            ReadStoredValue([&] { customStrings->Lines().SetCommaText(reg.ReadString("customize")); },
                            [&] { SaverDefaultStrings(customStrings->Lines()); }, unreadable);
        } else {
            res->SetItemIndex(0);
            SaverDefaultStrings(customStrings->Lines());
        }
    }
    if (!unreadable.empty()) Application->HandleException(Exception(unreadable));
    if (customStrings->Lines().Count() == 0) SaverDefaultStrings(customStrings->Lines());
    SaverParseStrings(customStrings->Lines());
}

void TForm1::Button1Click(TObject*)
{
    {
        TRegistry reg;
        reg.SetRootKey(run.settingsRoot);
        if (!reg.OpenKey(SettingsKey(), true) && run.settingsRoot == HKEY_LOCAL_MACHINE &&
            reg.LastError() == ERROR_ACCESS_DENIED) {
            run.settingsRoot = HKEY_CURRENT_USER;
            reg.SetRootKey(run.settingsRoot);
            reg.OpenKey(SettingsKey(), true);
        }
        // A key that could not be opened fails the first write.
        reg.WriteInteger("resolution", res->ItemIndex());
        reg.WriteInteger("sound", sound->Checked() ? 1 : 0);
        reg.WriteString("customize", customStrings->Lines().CommaText());
    }
    Close();
}

void TForm1::Button2Click(TObject*)
{
    SaverDefaultStrings(customStrings->Lines());
}

void TForm1::Label2Click(TObject*)
{
    run.system.shellExecute(Handle(), L"open", WideText(MakerLink().target).c_str(), nullptr, nullptr,
                            SW_SHOWNORMAL);
    Close();
}
