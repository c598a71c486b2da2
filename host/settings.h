// The stored settings, read once at the start of every run, and written by
// the settings dialog's OK.
//
// The settings live under the user's own key when it exists, otherwise
// under the machine's, where an administrator's choice applies to every
// user who saved nothing of their own. OK writes where they were read from;
// a user who may not write the machine's key gets a key of their own.
#pragma once

#include "framework/strings.h"

#include <windows.h>

#include <string>

struct Settings {
    // The display-mode list's item: 0 is the desktop's own mode.
    int resolution = 0;
    bool sound = true;
    // Whether a run blurs the desktop when the saver locks the computer.
    bool blurWhenLocked = true;
    TStringList customStrings;
    // The root the settings were read from, and OK writes to.
    HKEY storedUnder = HKEY_LOCAL_MACHINE;
};

// The registry key of the stored settings, under HKEY_CURRENT_USER or
// HKEY_LOCAL_MACHINE.
std::string SettingsKey();

// The stored settings, or the defaults when nothing is stored. A value that
// cannot be read raises, unless `repair` (the settings dialog's run): then
// it takes its default, so that OK can write a sound one, and the first such
// error goes to the application's error handling once all are read. A
// missing "blur", which settings stored by earlier versions lack, is its
// default and no error. Custom strings that come out empty are the
// module's defaults; either way the module parses them.
Settings ReadSettings(bool repair);

// Writes `settings` under the root they were read from; when the machine's
// key may not be written, under the user's, which then becomes their root.
// A key that cannot be opened fails the first write.
void WriteSettings(Settings& settings);
