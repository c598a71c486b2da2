/*
 * Works out whether ending the saver locks the computer, and blurs desktop pictures.
 * ScreenSaverLocks asks up to three sources in turn and stops at the first that answers;
 * StoredAnswer reduces each registry read to none, locks or doesNotLock, and only none passes the
 * question on.
 */
#include "host/locked_screen.h"

#include "content/picture_blur.h"
#include "content/picture_rows.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace {

const char kValue[] = "ScreenSaverIsSecure";
const char kPolicyKey[] = "Software\\Policies\\Microsoft\\Windows\\Control Panel\\Desktop";
const char kUserKey[] = "Control Panel\\Desktop";

enum class Answer { none, locks, doesNotLock };

Answer FromNumber(DWORD number)
{
    return number != 0 ? Answer::locks : Answer::doesNotLock;
}

// The text of a decimal number, and nothing else.
bool IsNumber(const char* text)
{
    if (!*text) return false;
    for (; *text; ++text)
        if (*text < '0' || *text > '9') return false;
    return true;
}

// ScreenSaverIsSecure under `path` of the user's keys.
Answer StoredAnswer(const char* path)
{
    HKEY key;
    const LONG opened = RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_QUERY_VALUE, &key);
    if (opened == ERROR_FILE_NOT_FOUND) return Answer::none;
    // A key that is there but will not open counts as locking; only a missing one gives no answer.
    if (opened != ERROR_SUCCESS) return Answer::locks;
    DWORD type = REG_NONE;
    char data[16] = {};
    // The read gets 15 of the 16 zeroed bytes, so text stored without its terminator still ends in
    // a zero. A longer value makes the read fail and counts as locking.
    DWORD size = sizeof data - 1;  // room for an ending the text may lack
    const LONG read = RegQueryValueExA(key, kValue, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    if (read == ERROR_FILE_NOT_FOUND) return Answer::none;
    if (read != ERROR_SUCCESS) return Answer::locks;
    if (type == REG_DWORD && size == sizeof(DWORD)) {
        DWORD number;
        std::memcpy(&number, data, sizeof number);
        return FromNumber(number);
    }
    // Without the digit check, strtoul would turn empty or non-numeric text into 0, which means
    // not locking.
    if (type == REG_SZ && IsNumber(data)) return FromNumber(DWORD(std::strtoul(data, nullptr, 10)));
    return Answer::locks;
}

}  // namespace

bool ScreenSaverLocks(const SystemCalls& system)
{
    const Answer policy = StoredAnswer(kPolicyKey);
    if (policy != Answer::none) return policy == Answer::locks;
    BOOL secure = FALSE;
    if (system.systemParametersInfo(SPI_GETSCREENSAVESECURE, 0, &secure, 0)) return secure != FALSE;
    return StoredAnswer(kUserKey) == Answer::locks;
}

void BlurUnreadable(TBitmap& picture)
{
    if (picture.Width() <= 0 || picture.Height() <= 0) return;
    BlurInPlace(RowsOf(picture), UnreadableSpread(picture.Width(), picture.Height()));
}
