/*
 * Loads the saver's settings from the registry and stores them again. ReadSettings picks one root,
 * the user's if the key exists there and the machine's if not, reads each value through
 * ReadStoredValue, and has the module parse the custom strings last. The chosen root travels in
 * the settings as storedUnder, which WriteSettings starts from and may change.
 */
#include "host/settings.h"

#include "framework/application.h"
#include "framework/registry.h"
#include "framework/sysutils.h"
#include "module/saver_module.h"

#include <functional>

std::string SettingsKey()
{
    return "SOFTWARE\\Tessaloom\\" + SaverName();
}

namespace {

// Reads one stored value; when repairing, a value that cannot be read takes
// its default instead, and the first such error is kept.
void ReadStoredValue(bool repair, const std::function<void()>& read, const std::function<void()>& useDefault,
                     std::string& firstError)
{
    try {
        read();
    } catch (const Exception& e) {
        // Leaves ReadSettings as well, so the values after this one are not read.
        if (!repair) throw;
        if (firstError.empty()) firstError = e.Message();
        useDefault();
    }
}

}  // namespace

Settings ReadSettings(bool repair)
{
    Settings settings;
    std::string firstError;
    {
        // The registry object lives only in this block and is gone before an error is handled or
        // the module parses the strings.
        TRegistry reg;
        reg.SetRootKey(HKEY_CURRENT_USER);
        bool stored = reg.KeyExists(SettingsKey());
        if (!stored) {
            reg.SetRootKey(HKEY_LOCAL_MACHINE);
            stored = reg.KeyExists(SettingsKey());
        }
        // With nothing stored under either root this is the machine's, so a first OK tries there
        // before it falls back to the user's key.
        settings.storedUnder = reg.RootKey();
        if (stored) {
            reg.OpenKeyReadOnly(SettingsKey());
            ReadStoredValue(
                repair, [&] { settings.resolution = reg.ReadInteger("resolution"); },
                [&] { settings.resolution = 0; }, firstError);
            ReadStoredValue(
                repair, [&] { settings.sound = reg.ReadInteger("sound") != 0; },
                [&] { settings.sound = true; }, firstError);
            ReadStoredValue(
                repair,
                [&] {
                    // A missing value leaves the member's initial true in place without raising,
                    // so it does not count as an error even when not repairing.
                    if (reg.ValueExists("blur")) settings.blurWhenLocked = reg.ReadInteger("blur") != 0;
                },
                [&] { settings.blurWhenLocked = true; }, firstError);
            ReadStoredValue(
                repair, [&] { settings.customStrings.SetCommaText(reg.ReadString("customize")); },
                [&] { SaverDefaultStrings(settings.customStrings); }, firstError);
        } else {
            SaverDefaultStrings(settings.customStrings);
        }
    }
    if (!firstError.empty()) Application->HandleException(Exception(firstError));
    if (settings.customStrings.Count() == 0) SaverDefaultStrings(settings.customStrings);
    SaverParseStrings(settings.customStrings);
    return settings;
}

void WriteSettings(Settings& settings)
{
    TRegistry reg;
    reg.SetRootKey(settings.storedUnder);
    // Only a denied machine key leads to the user's key; any other failure keeps the root. The new
    // root is set in the caller's object, so a second save goes straight to the user's key.
    if (!reg.OpenKey(SettingsKey(), true) && settings.storedUnder == HKEY_LOCAL_MACHINE &&
        reg.LastError() == ERROR_ACCESS_DENIED) {
        settings.storedUnder = HKEY_CURRENT_USER;
        reg.SetRootKey(settings.storedUnder);
        reg.OpenKey(SettingsKey(), true);
    }
    reg.WriteInteger("resolution", settings.resolution);
    reg.WriteInteger("sound", settings.sound ? 1 : 0);
    reg.WriteInteger("blur", settings.blurWhenLocked ? 1 : 0);
    reg.WriteString("customize", settings.customStrings.CommaText());
}
