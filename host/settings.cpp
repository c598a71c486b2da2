// The settings: the display-mode list, the stored settings in the registry,
// and the dialog's buttons and link.
#include "framework/registry.h"
#include "host/host_calls.h"
#include "host/host_state.h"
#include "host/kestrunef.h"
#include "host/mode_list.h"
#include "module/saver_module.h"

#include <shellapi.h>

decltype(&ShellExecuteA) openAddress = ShellExecuteA;

std::string SettingsKey()
{
    return "SOFTWARE\\Tessaloom\\" + SaverName();
}

void TForm1::BuildModeTable()
{
    FillModeList(*res, ModeTable, kModeTableRows, SystemDisplayMode);
}

void TForm1::LoadSettings()
{
    {
        TRegistry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        if (reg.KeyExists(SettingsKey())) {
            reg.OpenKeyReadOnly(SettingsKey());
            res->SetItemIndex(reg.ReadInteger("resolution"));
            sound->SetChecked(reg.ReadInteger("sound") != 0);
            customStrings->Lines().SetCommaText(reg.ReadString("customize"));
        } else {
            res->SetItemIndex(0);
            SaverDefaultStrings(customStrings->Lines());
        }
    }
    if (customStrings->Lines().Count() == 0) SaverDefaultStrings(customStrings->Lines());
    SaverParseStrings(customStrings->Lines());
}

void TForm1::Button1Click(TObject*)
{
    {
        TRegistry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        reg.OpenKey(SettingsKey(), true);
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
    openAddress(Handle(), "open", kMakerAddress, nullptr, nullptr, SW_SHOWNORMAL);
    Close();
}
