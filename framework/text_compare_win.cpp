// Case-insensitive comparison under the user's locale, as Windows sorts text.
#include "framework/strings.h"

#include <windows.h>

#include <climits>

bool SameTextLocale(const std::string& a, const std::string& b)
{
    // CompareStringA takes int lengths; no text of the program comes near.
    if (a.size() > INT_MAX || b.size() > INT_MAX) return false;
    return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), int(a.size()), b.data(),
                          int(b.size())) == CSTR_EQUAL;
}
