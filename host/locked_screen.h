// A saver that locks the computer as it ends: Windows shows the logon
// screen only then, so until then the saver shows whoever passes the
// desktop it took. Such a run blurs the desktop's pictures first.
#pragma once

#include "framework/bitmap.h"
#include "shared/system_calls.h"

// Whether Windows locks the computer when the saver ends ("On resume,
// display logon screen"). The value ScreenSaverIsSecure that a policy
// sets, under the user's policy key, comes first; then the system's own
// answer, through `system`; where the system has none (Wine), the user's
// value. The values are the text "1" or "0" as Windows writes them, or a
// number; a value that is there but cannot be read counts as locking, so
// that no doubt shows the user's desktop; none at all, as not locking.
bool ScreenSaverLocks(const SystemCalls& system);

// Blurs a desktop picture (32 bits per pixel) where it lies, so that none
// of its text can be read.
void BlurUnreadable(TBitmap& picture);
