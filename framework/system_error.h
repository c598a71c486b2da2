// Exceptions that carry the system's own reason for a failed Windows call.
// Windows only.
#pragma once

#include "framework/sysutils.h"

#include <string>

// The system's text for a Windows error code (FormatMessage), without the
// line break it ends with; "System error <code>" when the system has none.
std::string SystemErrorText(unsigned long code);

// An Exception with the project's own message and, as its reason, the
// system's text for `code` (GetLastError's value, taken right after the
// failed call); no reason for 0 (ERROR_SUCCESS).
Exception SystemError(std::string message, unsigned long code);
