// Programs of the Unix side run from a test under Wine: the input tools and
// the text reader that see the X display as a user's devices and eyes do.
#pragma once

#include <windows.h>

#include <string>

// Runs `command` with /bin/sh and waits up to `milliseconds` for it to
// end; false when it could not start, failed or did not end in time.
bool RunUnixCommand(const std::string& command, DWORD milliseconds);

// The Unix path of a file named by a Windows path (relative ones from the
// current folder); empty when Wine gives none.
std::string UnixPath(const std::string& windowsPath);
